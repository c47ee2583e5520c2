/*
 * Looks up embedded bitmaps and icons by number in two separate lists of registered sets. The
 * register functions append a set and the find functions search through FindIn, so registration
 * must come before the first lookup.
 */
#include "platform/gdi/BinaryResources.h"

#include <vector>

namespace {

// The spans only point at the tables, which must outlive every lookup.
struct ResourceTables {
    std::vector<std::span<const BinaryResource>> bitmaps;
    std::vector<std::span<const BinaryResource>> icons;
};

ResourceTables& Tables() {
    static ResourceTables tables;
    return tables;
}

// Goes from the newest set to the oldest: if two sets hold number 5, the one registered last is
// found. Within one set the first match counts.
const BinaryResource* FindIn(const std::vector<std::span<const BinaryResource>>& sets, UINT nID) {
    for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
        for (const BinaryResource& resource : *set) {
            if (resource.nID == nID)
                return &resource;
        }
    }
    return nullptr;
}

} // namespace

void AfxRegisterBitmapResources(std::span<const BinaryResource> resources) {
    Tables().bitmaps.push_back(resources);
}

const BinaryResource* AfxFindBitmapResource(UINT nID) {
    return FindIn(Tables().bitmaps, nID);
}

void AfxRegisterIconResources(std::span<const BinaryResource> resources) {
    Tables().icons.push_back(resources);
}

const BinaryResource* AfxFindIconResource(UINT nID) {
    return FindIn(Tables().icons, nID);
}
