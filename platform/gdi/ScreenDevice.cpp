/*
 * Describes the primary screen through its metrics and resolution, and measures text on a metrics
 * device of that same resolution.
 */
#include "platform/gdi/ScreenDevice.h"

#include "platform/gdi/FontRealizer.h"
#include "platform/gdi/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>

QPaintDevice* CScreenDevice::GetMetricsDevice() {
    return AfxMetricsDevice(AfxScreenDpiX(), AfxScreenDpiY());
}

int CScreenDevice::GetDeviceCaps(int nIndex) const {
    // There may be no primary screen; the millimetre sizes are then 0 and the colour depth 24,
    // while the other answers do not use this pointer.
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    switch (nIndex) {
    case HORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
        return pScreen != nullptr ? static_cast<int>(pScreen->physicalSize().width()) : 0;
    case VERTSIZE:
        return pScreen != nullptr ? static_cast<int>(pScreen->physicalSize().height()) : 0;
    case LOGPIXELSX:
        return AfxScreenDpiX();
    case LOGPIXELSY:
        return AfxScreenDpiY();
    case BITSPIXEL:
        return pScreen != nullptr ? pScreen->depth() : 24;
    default:
        return CGdiDevice::GetDeviceCaps(nIndex);
    }
}
