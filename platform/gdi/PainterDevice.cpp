/*
 * Draws with a painter it does not own, and only while that painter is active. Capabilities follow
 * from the surface being painted.
 */
#include "platform/gdi/PainterDevice.h"

#include "platform/gdi/FontRealizer.h"

#include <QPainter>

QPainter* CPainterDevice::AcquirePainter() {
    return m_pPainter != nullptr && m_pPainter->isActive() ? m_pPainter : nullptr;
}

QPaintDevice* CPainterDevice::GetMetricsDevice() {
    QPaintDevice* pDevice = m_pPainter != nullptr ? m_pPainter->device() : nullptr;
    // Without a painter or its surface, text can still be measured at the screen's resolution.
    return pDevice != nullptr ? pDevice : AfxMetricsDevice(AfxScreenDpiX(), AfxScreenDpiY());
}

int CPainterDevice::GetDeviceCaps(int nIndex) const {
    if (nIndex == TECHNOLOGY)
        return DT_RASDISPLAY;
    return CGdiDevice::GetDeviceCaps(nIndex);
}
