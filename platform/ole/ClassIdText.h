#pragma once
// Class identifiers as text: "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" for the
// registration database and the clipboard, and 32 hexadecimal digits for
// the names on the bus.

#include "platform/ole/OleTypes.h"
#include "platform/system/CString.h"

CString StringFromCLSID(REFCLSID clsid);
// FALSE, leaving *pClsid alone, when the text is not a braced identifier.
BOOL CLSIDFromString(LPCSTR lpsz, CLSID* pClsid);
CString HexFromCLSID(REFCLSID clsid);
