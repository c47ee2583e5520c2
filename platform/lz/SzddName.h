#pragma once
// The names of compressed distribution files: "VELLUM.EXE" travels as
// "VELLUM.EX_" with the lost 'E' kept in the header.

#include "platform/system/CString.h"

// The character the header keeps for a file of this name: the last character
// of the name's last component, or 0 for a name that has none.
BYTE SzddMissingChar(const char* pszOriginalName);

// The name of the compressed file: the last character replaced by '_'.
CString SzddCompressedName(const char* pszOriginalName);

// The name of the expanded file: a trailing '_' of the last component gives
// way to the header's character. A character that could change the
// directory the name points into (a separator, NUL, a control character, a
// drive colon, or one that makes the component "." or "..") is refused and
// the name is returned unchanged, as it is for a name without a trailing '_'.
CString SzddExpandedName(const char* pszCompressedName, BYTE chMissing);
