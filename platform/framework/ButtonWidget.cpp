/*
 * Paints a push button in Qt's own way or, when it is owner-drawn, through its CButton.
 * DrawOwnerItem finds that object by using the widget's address as the window handle, and paints
 * nothing if there is none.
 */
#include "platform/framework/ButtonWidget.h"

#include "platform/framework/Button.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/PainterDevice.h"

#include <QPainter>

CButtonWidget::CButtonWidget(const QString& strText, bool bOwnerDraw, QWidget* pParent)
    : QPushButton(strText, pParent), m_bOwnerDraw(bOwnerDraw) {
    // Enter is the dialog's to give meaning to, not the button's.
    setAutoDefault(false);
}

void CButtonWidget::paintEvent(QPaintEvent* pEvent) {
    if (!m_bOwnerDraw) {
        QPushButton::paintEvent(pEvent);
        return;
    }
    DrawOwnerItem();
}

void CButtonWidget::DrawOwnerItem() {
    auto* pButton = dynamic_cast<CButton*>(CWnd::FromHandle(reinterpret_cast<HWND>(this)));
    if (!pButton)
        return;
    // Declared before dc, so it is destroyed after the device that was given its address.
    QPainter painter(this);
    CDC dc(std::make_unique<CPainterDevice>(&painter));
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = pButton->GetDlgCtrlID();
    dis.itemAction = ODA_DRAWENTIRE;
    // A button that is pressed, focused and enabled gives 0x0001 | 0x0010 = 0x0011.
    dis.itemState = static_cast<UINT>((isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) |
                                      (isEnabled() ? 0 : ODS_DISABLED));
    dis.hwndItem = pButton->m_hWnd;
    dis.hDC = dc.GetSafeHdc();
    dis.rcItem = RECT{0, 0, static_cast<INT16>(width()), static_cast<INT16>(height())};
    pButton->DrawItem(&dis);
}
