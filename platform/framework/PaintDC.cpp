/*
 * Reports the whole client area as rcPaint and attaches a device only when a painter exists.
 */
#include "platform/framework/PaintDC.h"

#include "platform/framework/Wnd.h"
#include "platform/framework/WndClass.h"
#include "platform/gdi/PainterDevice.h"

CPaintDC::CPaintDC(CWnd* pWnd) {
    pWnd->GetClientRect(&m_ps.rcPaint);
    if (QPainter* pPainter = AfxGetPaintingPainter(pWnd))
        Attach(std::make_unique<CPainterDevice>(pPainter));
}
