#pragma once
// The entry points of the 3-D controls library, CTL3DV2.DLL, as a program
// finds them by name after loading the library. They have C linkage so that
// their names in the shared object are exactly these.

#include "platform/system/WinTypes.h"

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

// The library's file name in the system directory.
inline constexpr char kCtl3dLibraryName[] = "CTL3DV2.DLL";

using PFNCTL3DREGISTER = BOOL (*)(HINSTANCE hInstance);
using PFNCTL3DAUTOSUBCLASS = BOOL (*)(HINSTANCE hInstance);
using PFNCTL3DUNREGISTER = BOOL (*)(HINSTANCE hInstance);
using PFNCTL3DCOLORCHANGE = BOOL (*)();
