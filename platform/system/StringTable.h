#pragma once
// The program's string table: strings by number, registered by the program
// from its resources before anything looks one up.

#include "platform/system/WinTypes.h"

#include <span>

struct StringResource {
    UINT nID;
    const char* pszText;
};

void AfxRegisterStringTable(std::span<const StringResource> table);
// The string of that id, or nullptr when the table has none.
const char* AfxFindString(UINT nID);
