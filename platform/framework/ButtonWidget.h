#pragma once
// The widget of a push button. An owner-drawn one hands its painting to
// the button's window object (CButton::DrawItem) with a drawing context on
// the widget, the button's rectangle and its state (pressed, focused,
// disabled).

#include <QPushButton>

class CButtonWidget : public QPushButton {
public:
    CButtonWidget(const QString& strText, bool bOwnerDraw, QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void DrawOwnerItem();
    bool m_bOwnerDraw;
};
