#pragma once
// The installer's full-screen main window: blue bands from bright at the
// top to dark at the bottom, and the product's title picture.

#include "platform/framework/FrameWnd.h"

class CDC;

class CSetupWnd : public CFrameWnd {
public:
    CSetupWnd();

    // The bands for a client area of that size, on a context whose window
    // origin is the client area's top-left corner.
    static void DrawBands(CDC* pDC, int nWidth, int nHeight);
    // The title picture near the top-left corner.
    static void DrawTitle(CDC* pDC);

    CString m_strClassName;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
