/*
 * Searches the registered tables in order of registration, so the first entry with a given id
 * wins.
 */
#include "platform/system/StringTable.h"

#include <vector>

namespace {
std::vector<std::span<const StringResource>>& Tables() {
    static std::vector<std::span<const StringResource>> tables;
    return tables;
}
} // namespace

// Only the span is stored, so the entries must outlive every lookup.
void AfxRegisterStringTable(std::span<const StringResource> table) { Tables().push_back(table); }

const char* AfxFindString(UINT nID) {
    for (auto table : Tables())
        for (const auto& entry : table)
            if (entry.nID == nID)
                return entry.pszText;
    return nullptr;
}
