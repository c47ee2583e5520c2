#pragma once
// The entry points of the OLE user-interface library, MFCOLEUI.DLL, as a
// program finds them by name after loading the library.

#include "platform/system/WinTypes.h"

// The library's file name in the system directory.
inline constexpr char kOleUiLibraryName[] = "MFCOLEUI.DLL";

// The library's version: the major number in the high word, the minor in the low.
inline constexpr DWORD kOleUiVersion = MAKELONG(1, 2);

using PFNOLEUIVERSION = DWORD (*)();
using PFNOLEUIAVAILABLE = BOOL (*)();
