#pragma once
// Window classes: a name for a set of window traits (redraw on resizing,
// cursor, background brush, icon) that a window is created with. A window
// created with a registered class gets its background filled with the
// class's brush and its paint requests delivered as WM_PAINT.

#include "platform/framework/WinUser.h"
#include "platform/gdi/WinGdi.h"

class CWnd;
class QPainter;

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;

struct WNDCLASS {
    UINT style = 0;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    HICON hIcon = nullptr;
};

// Registers a class with these traits and returns its name, which lives as
// long as the program. The same traits give the same name.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                           HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
// The traits of a registered class, or nullptr.
const WNDCLASS* AfxFindWndClass(LPCSTR lpszClassName);

// Used by window creation: gives the new window its class's traits (nothing
// for a name that is not a registered class).
void AfxApplyWndClass(CWnd* pWnd, LPCSTR lpszClassName);
// The painter of the window's paint in progress, or nullptr.
QPainter* AfxGetPaintingPainter(CWnd* pWnd);
