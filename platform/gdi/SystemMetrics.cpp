/*
 * Answers a metric index from Qt's primary screen, current style or application font, or with a
 * fixed number. Nothing is cached, so a later call follows a change of screen, style or font.
 */
#include "platform/gdi/SystemMetrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

namespace {

QSize ScreenSize() {
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // Qt gives no primary screen when none is connected, so callers still get a usable size.
    return pScreen != nullptr ? pScreen->size() : QSize(800, 600);
}

int StyleMetric(QStyle::PixelMetric metric, int nDefault) {
    const QStyle* pStyle = QApplication::style();
    return pStyle != nullptr ? pStyle->pixelMetric(metric) : nDefault;
}

} // namespace

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXSCREEN:
        return ScreenSize().width();
    case SM_CYSCREEN:
        return ScreenSize().height();
    // One extent serves both: the width of a vertical bar and the height of a horizontal one.
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return StyleMetric(QStyle::PM_ScrollBarExtent, 16);
    case SM_CYCAPTION:
        return StyleMetric(QStyle::PM_TitleBarHeight, 20);
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    // The program's icons are drawn at 32 by 32, the size every layout of
    // the old system assumed.
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    // The font's height plus 8 pixels of room: a 17-pixel font gives 25.
    case SM_CYMENU:
        return QFontMetrics(QApplication::font()).height() + 8;
    default:
        return 0;
    }
}
