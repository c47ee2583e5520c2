#pragma once
// An owner-drawn button that shows one bitmap per state: the pressed
// bitmap while it is pressed, else the focused bitmap while it has the
// focus, else the disabled bitmap while it is disabled, else the up bitmap
// (each only when it was loaded). The bitmap is copied unscaled to the
// button's top-left corner; the button's text is not drawn.

#include "platform/framework/Button.h"
#include "platform/gdi/Bitmap.h"

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    CBitmapButton();
    ~CBitmapButton() override;

    // Loads the bitmaps by resource number (0 for none); FALSE when the up
    // bitmap or a bitmap asked for cannot be loaded.
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0,
                     UINT nIDBitmapResourceFocus = 0, UINT nIDBitmapResourceDisabled = 0);
    // Sizes the button to its up bitmap, without moving it.
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The bitmap the state of a draw-item record shows.
    CBitmap* ChooseBitmap(UINT nState);

protected:
    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};
