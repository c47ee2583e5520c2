#pragma once
// The state of the keyboard's toggle keys (Caps Lock, Num Lock, Scroll Lock)
// as the display reports it. On X11 it is the XKB indicator state of the
// keyboard, so it is right even while another program has the focus; it is
// read again only when the server reports a change, and a change makes the
// idle updates run. On a
// platform without an X display (the offscreen platform of the tests, or
// Wayland) the toggles read as off.

#include "platform/system/WinTypes.h"

enum : int { VK_CAPITAL = 0x14, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91 };

// The low bit is set while the toggle key is on; other keys read as 0.
INT16 GetKeyState(int nVirtKey);
