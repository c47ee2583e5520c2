/*
 * Builds pens from a style, width and colour kept as a LOGPEN in a new GDI handle, which the CPen
 * then attaches.
 */
#include "platform/gdi/Pen.h"

#include "platform/gdi/GdiHandle.h"

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    CreatePen(nPenStyle, nWidth, crColor);
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    LOGPEN pen;
    pen.lopnStyle = static_cast<UINT>(nPenStyle);
    pen.lopnWidth.x = static_cast<INT16>(nWidth);
    pen.lopnColor = crColor;
    return CreatePenIndirect(&pen);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen) {
    // A CPen that already holds a handle refuses another, so the first is never replaced
    // unnoticed.
    if (lpLogPen == nullptr || m_hObject != nullptr)
        return FALSE;
    HGDIOBJ hPen = AfxNewGdiHandle(HGDIOBJ__::Kind::Pen);
    hPen->logPen = *lpLogPen;
    return Attach(hPen);
}

CPen* CPen::FromHandle(HPEN hPen) {
    // The live check comes first, since kind is read through the handle.
    if (!AfxIsLiveGdiHandle(hPen) || hPen->kind != HGDIOBJ__::Kind::Pen)
        return nullptr;
    return static_cast<CPen*>(CGdiObject::FromHandle(hPen));
}
