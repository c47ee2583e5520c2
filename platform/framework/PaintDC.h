#pragma once
// The device context of a window's WM_PAINT: it draws on the client area
// being painted, clipped to it. Made outside a paint, it draws nowhere.

#include "platform/gdi/DC.h"

class CWnd;

struct PAINTSTRUCT {
    RECT rcPaint; // the part of the client area to paint
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);

    PAINTSTRUCT m_ps;
};
