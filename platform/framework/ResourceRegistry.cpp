/*
 * Keeps the resource sets in one process-wide list, filled by registration and searched in order
 * by the find functions, so the set registered first wins when two share a number. A found pointer
 * leads into the data behind a set's span, so that data must outlive its use; an unknown number
 * gives nullptr.
 */
#include "platform/framework/ResourceTypes.h"

#include <vector>

namespace {
std::vector<ResourceSet>& Sets() {
    static std::vector<ResourceSet> sets;
    return sets;
}
} // namespace

void AfxRegisterResources(const ResourceSet& resources) {
    Sets().push_back(resources);
    AfxRegisterStringTable(resources.strings);
}

const MenuResource* AfxFindMenu(UINT nID) {
    for (const auto& set : Sets())
        for (const auto& menu : set.menus)
            if (menu.nID == nID)
                return &menu;
    return nullptr;
}

const AcceleratorTableResource* AfxFindAccelerators(UINT nID) {
    for (const auto& set : Sets())
        for (const auto& table : set.accelerators)
            if (table.nID == nID)
                return &table;
    return nullptr;
}

const DialogResource* AfxFindDialog(UINT nID) {
    for (const auto& set : Sets())
        for (const auto& dialog : set.dialogs)
            if (dialog.nID == nID)
                return &dialog;
    return nullptr;
}
