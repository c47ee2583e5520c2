#include "setup/SetupWnd.h"

#include "platform/framework/PaintDC.h"
#include "platform/framework/WndClass.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Icon.h"
#include "setup/SetupIds.h"

BEGIN_MESSAGE_MAP(CSetupWnd, CFrameWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr int kBandCount = 64;

} // namespace

CSetupWnd::CSetupWnd() {
    m_strClassName =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                            static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), LoadIcon(IDI_SETUP));
    Create(m_strClassName, "Vellum Setup", WS_OVERLAPPEDWINDOW, rectDefault, nullptr, 0);
}

void CSetupWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.SaveDC();
    DrawBands(&dc, rect.Width(), rect.Height());
    dc.RestoreDC(-1);
    DrawTitle(&dc);
}

// Each band is filled from its top down to a whole client height below it,
// then cut out of the clipping region, so that the next band shows only
// below it: band k covers rows k * s to (k + 1) * s - 1 in blue 255 - 4k.
void CSetupWnd::DrawBands(CDC* pDC, int nWidth, int nHeight) {
    pDC->SetWindowOrg(0, 0);
    pDC->IntersectClipRect(0, 0, nWidth, nHeight);
    CRect rcClip;
    pDC->GetClipBox(&rcClip);

    const int nStep = nHeight / 63;
    int nBlue = 255;
    int y = -nHeight;
    for (int i = 0; i < kBandCount; ++i) {
        y += nStep;
        if (y > rcClip.bottom)
            break;
        CBrush brush;
        brush.CreateSolidBrush(RGB(0, 0, BYTE(nBlue)));
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->PatBlt(0, y, nWidth, nHeight, PATCOPY);
        pDC->ExcludeClipRect(0, y, nWidth, y + nHeight);
        pDC->SelectObject(pOldBrush);
        brush.DeleteObject();
        nBlue -= 4;
    }
}

// The copy is 10 pixels wider and taller than the picture: the strips
// right of and below it show what the memory context holds beyond the
// picture's edge.
void CSetupWnd::DrawTitle(CDC* pDC) {
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(IDB_TITLE))
        return;
    CDC dcMem;
    dcMem.CreateCompatibleDC(pDC);
    CBitmap* pOldBitmap = dcMem.SelectObject(&bitmap);
    pDC->BitBlt(10, 10, 409, 259, &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOldBitmap);
    bitmap.DeleteObject();
    dcMem.DeleteDC();
}
