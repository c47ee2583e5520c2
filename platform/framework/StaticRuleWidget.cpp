/*
 * Paints a solid black rectangle or a one-pixel black outline over the widget's whole area and
 * lets mouse events pass through to what lies beneath.
 */
#include "platform/framework/StaticRuleWidget.h"

#include <QPainter>

CStaticRuleWidget::CStaticRuleWidget(bool bFilled, QWidget* pParent)
    : QWidget(pParent), m_bFilled(bFilled) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CStaticRuleWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rc = rect();
    if (m_bFilled) {
        painter.fillRect(rc, Qt::black);
        return;
    }
    // The outline's four sides, each one pixel wide inside the rectangle.
    painter.fillRect(rc.left(), rc.top(), rc.width(), 1, Qt::black);
    // QRect's bottom() and right() are the last row and column inside, so these sides are not
    // clipped.
    painter.fillRect(rc.left(), rc.bottom(), rc.width(), 1, Qt::black);
    painter.fillRect(rc.left(), rc.top(), 1, rc.height(), Qt::black);
    painter.fillRect(rc.right(), rc.top(), 1, rc.height(), Qt::black);
}
