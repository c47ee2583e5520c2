/*
 * Loads up to four bitmaps and copies the one that fits the button's state to the screen.
 * LoadBitmaps fills the members, and DrawItem has ChooseBitmap pick among them on each call.
 * Without an up bitmap, SizeToContent leaves the size alone.
 */
#include "platform/framework/BitmapButton.h"

#include "platform/gdi/DC.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

CBitmapButton::CBitmapButton() = default;
CBitmapButton::~CBitmapButton() = default;

namespace {
BOOL LoadOptional(CBitmap& bitmap, UINT nID) {
    // Emptying the slot first means an id of 0 leaves it without a handle, and ChooseBitmap then
    // passes over it.
    bitmap.DeleteObject();
    return nID == 0 || bitmap.LoadBitmap(nID);
}
} // namespace

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel,
                                UINT nIDBitmapResourceFocus, UINT nIDBitmapResourceDisabled) {
    m_bitmap.DeleteObject();
    if (!m_bitmap.LoadBitmap(nIDBitmapResource))
        return FALSE;
    BOOL bAllLoaded = LoadOptional(m_bitmapSel, nIDBitmapResourceSel);
    // The load stands left of && so that it still runs after an earlier one has failed.
    bAllLoaded = LoadOptional(m_bitmapFocus, nIDBitmapResourceFocus) && bAllLoaded;
    bAllLoaded = LoadOptional(m_bitmapDisabled, nIDBitmapResourceDisabled) && bAllLoaded;
    return bAllLoaded;
}

void CBitmapButton::SizeToContent() {
    BITMAP bm{};
    if (!m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&bm))
        return;
    SetWindowPos(nullptr, 0, 0, bm.bmWidth, bm.bmHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CBitmap* CBitmapButton::ChooseBitmap(UINT nState) {
    if ((nState & ODS_SELECTED) && m_bitmapSel.GetSafeHandle())
        return &m_bitmapSel;
    if ((nState & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle())
        return &m_bitmapFocus;
    // Reached with the focus bit set only if no focus bitmap is loaded: state 0x0014 (focused and
    // disabled) prefers that one.
    if ((nState & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle())
        return &m_bitmapDisabled;
    return &m_bitmap;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CBitmap* pBitmap = ChooseBitmap(lpDIS->itemState);
    BITMAP bm{};
    if (!pBitmap->GetSafeHandle() || !pBitmap->GetBitmap(&bm))
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CDC memDC;
    if (!pDC || !memDC.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memDC.SelectObject(pBitmap);
    if (!pOld)
        return;
    pDC->BitBlt(lpDIS->rcItem.left, lpDIS->rcItem.top, bm.bmWidth, bm.bmHeight, &memDC, 0, 0,
                SRCCOPY);
    memDC.SelectObject(pOld);
}
