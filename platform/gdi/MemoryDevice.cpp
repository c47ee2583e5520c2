/*
 * Draws on a shared bitmap with a painter that exists only between AcquirePainter and
 * ReleasePainter. Until a bitmap is selected there is no painter and the surface measures 0 by 0.
 * Text is measured on a separate metrics device of the same resolution, so measuring needs no
 * bitmap.
 */
#include "platform/gdi/MemoryDevice.h"

#include "platform/gdi/FontRealizer.h"

#include <cmath>

QPainter* CMemoryDevice::AcquirePainter() {
    if (m_pImage == nullptr || m_pImage->isNull())
        return nullptr;
    m_painter.emplace(m_pImage.get());
    return &*m_painter;
}

void CMemoryDevice::ReleasePainter() {
    m_painter.reset();
}

QPaintDevice* CMemoryDevice::GetMetricsDevice() {
    return AfxMetricsDevice(m_nDpiX, m_nDpiY);
}

int CMemoryDevice::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
    case HORZRES:
        return m_pImage != nullptr ? m_pImage->width() : 0;
    case VERTRES:
        return m_pImage != nullptr ? m_pImage->height() : 0;
    case LOGPIXELSX:
        return m_nDpiX;
    case LOGPIXELSY:
        return m_nDpiY;
    case BITSPIXEL:
        return 32;
    default:
        return CGdiDevice::GetDeviceCaps(nIndex);
    }
}

// The bitmap takes the device's resolution, so that the painter sizes text
// on it as the context measures it.
BOOL CMemoryDevice::SelectBitmap(std::shared_ptr<QImage> pImage) {
    if (pImage == nullptr)
        return FALSE;
    // A painter still open on the old bitmap must end before that bitmap is let go.
    m_painter.reset();
    // Qt stores resolution in dots per metre: 96 per inch is 96 / 0.0254, about 3779.5, rounded to
    // 3780.
    pImage->setDotsPerMeterX(static_cast<int>(std::lround(m_nDpiX / 0.0254)));
    pImage->setDotsPerMeterY(static_cast<int>(std::lround(m_nDpiY / 0.0254)));
    m_pImage = std::move(pImage);
    return TRUE;
}
