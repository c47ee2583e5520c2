#pragma once
// The three-dimensional look of dialog controls. Qt's style already gives
// every dialog its look, so these succeed and change nothing.

#include "platform/framework/WinApp.h"

BOOL Ctl3dRegister(HINSTANCE hInstance);
BOOL Ctl3dAutoSubclass(HINSTANCE hInstance);
BOOL Ctl3dUnregister(HINSTANCE hInstance);
