/*
 * Draws a button as a doubled icon in a framed box. The owner sets m_hIcon, attaches the control
 * and calls SizeToIcon; DrawItem later reads that size back from the client rectangle. The icon is
 * composed off screen, then stretched into place.
 */
#include "app/IconButton.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SystemMetrics.h"

IMPLEMENT_DYNAMIC(CIconButton, CButton)

BEGIN_MESSAGE_MAP(CIconButton, CButton)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CIconButton::CIconButton() = default;

CIconButton::~CIconButton() = default;

BOOL CIconButton::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CIconButton::SizeToIcon() {
    // With 32-pixel icons the width is 2 * 32 + 8 = 72, and DrawItem stretches the picture to 72 -
    // 8 = 64, exactly double. The 8 has to stay the same in both methods.
    int cx = 2 * GetSystemMetrics(SM_CXICON) + 8;
    int cy = 2 * GetSystemMetrics(SM_CYICON) + 8;
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The icon is drawn on white in a bitmap of its own size first, so that
// stretching it to the button doubles a picture without holes.
void CIconButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (!m_hIcon)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rcClient;
    GetClientRect(&rcClient);
    const int w = rcClient.Width(), h = rcClient.Height();
    const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);

    CBitmap bitmap;
    CDC dcMem;
    if (!bitmap.CreateCompatibleBitmap(pDC, cx, cy) || !dcMem.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOldBitmap = dcMem.SelectObject(&bitmap);
    if (!pOldBitmap)
        return;
    CRect rcIcon(0, 0, cx, cy);
    dcMem.FillRect(&rcIcon, CBrush::FromHandle(GetStockObject(WHITE_BRUSH)));
    dcMem.DrawIcon(0, 0, m_hIcon);

    CPen* pOldPen = pDC->SelectObject(CPen::FromHandle(GetStockObject(BLACK_PEN)));
    pDC->Rectangle(0, 0, w - 4, h - 4);
    pDC->SelectObject(pOldPen);

    CBrush* pGray = CBrush::FromHandle(GetStockObject(GRAY_BRUSH));
    // In a button 72 wide the outlined box ends at 68 and the shadow fills 68 to 72, starting 4
    // down from the top.
    CRect rcRight(w - 4, 4, w, h);
    CRect rcBottom(4, h - 4, w, h);
    pDC->FillRect(&rcRight, pGray);
    pDC->FillRect(&rcBottom, pGray);

    pDC->StretchBlt(2, 2, w - 8, h - 8, &dcMem, 0, 0, cx, cy, SRCCOPY);
    // The bitmap must not be left selected when it is destroyed.
    dcMem.SelectObject(pOldBitmap);
}
