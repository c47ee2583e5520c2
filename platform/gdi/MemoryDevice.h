#pragma once
// A memory device: it draws on the bitmap selected into its context, at the
// resolution of the device it was made compatible with.

#include "platform/gdi/GdiDevice.h"

#include <QImage>
#include <QPainter>

#include <optional>

class CMemoryDevice : public CGdiDevice {
public:
    CMemoryDevice(int nDpiX, int nDpiY) : m_nDpiX(nDpiX), m_nDpiY(nDpiY) {}

    QPainter* AcquirePainter() override;
    void ReleasePainter() override;
    QPaintDevice* GetMetricsDevice() override;
    int GetDeviceCaps(int nIndex) const override;
    QImage* GetImage() override { return m_pImage.get(); }
    BOOL SelectBitmap(std::shared_ptr<QImage> pImage) override;

private:
    int m_nDpiX;
    int m_nDpiY;
    std::shared_ptr<QImage> m_pImage;
    std::optional<QPainter> m_painter;
};
