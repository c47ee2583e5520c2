#pragma once
// An owner-drawn button that shows an icon at twice its size in a white box
// with a black outline and a grey shadow along its right and bottom edges.
// The picture is the same in every state of the button.

#include "platform/framework/Button.h"
#include "platform/gdi/DC.h"

class CIconButton : public CButton {
    DECLARE_DYNAMIC(CIconButton)
public:
    CIconButton();
    ~CIconButton() override;

    // The icon to show; 0 shows nothing. The button does not own it.
    HICON m_hIcon = nullptr;

    // Twice the system icon size plus 8 for the outline and the shadow,
    // without moving the button.
    void SizeToIcon();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // DrawItem paints every pixel, so the background is never erased.
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
