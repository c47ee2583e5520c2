/*
 * Creates brushes: the constructor and CreateSolidBrush both end in CreateBrushIndirect, which
 * copies the description into a new handle and attaches it.
 */
#include "platform/gdi/Brush.h"

#include "platform/gdi/GdiHandle.h"

CBrush::CBrush(COLORREF crColor) {
    CreateSolidBrush(crColor);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    LOGBRUSH brush;
    brush.lbColor = crColor;
    return CreateBrushIndirect(&brush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    // An object that already holds a handle is refused, so its brush is not replaced unnoticed.
    if (lpLogBrush == nullptr || m_hObject != nullptr)
        return FALSE;
    HGDIOBJ hBrush = AfxNewGdiHandle(HGDIOBJ__::Kind::Brush);
    hBrush->logBrush = *lpLogBrush;
    return Attach(hBrush);
}

CBrush* CBrush::FromHandle(HBRUSH hBrush) {
    if (!AfxIsLiveGdiHandle(hBrush) || hBrush->kind != HGDIOBJ__::Kind::Brush)
        return nullptr;
    return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}
