#pragma once
// The three-dimensional look of dialog controls. When the 3-D controls
// library (CTL3DV2.DLL) is installed in the system directory, the calls go
// through it; without it they succeed and change nothing, since Qt's style
// gives every dialog its look either way.

#include "platform/framework/WinApp.h"

// The library is loaded by the first registration and unloaded after the
// last one is undone.
BOOL Ctl3dRegister(HINSTANCE hInstance);
BOOL Ctl3dAutoSubclass(HINSTANCE hInstance);
BOOL Ctl3dUnregister(HINSTANCE hInstance);
BOOL Ctl3dColorChange();
