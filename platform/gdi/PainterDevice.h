#pragma once
// The device of a window being painted: the painter the window's paint
// event opened, borrowed for as long as the context lives.

#include "platform/gdi/GdiDevice.h"

class CPainterDevice : public CGdiDevice {
public:
    explicit CPainterDevice(QPainter* pPainter) : m_pPainter(pPainter) {}

    QPainter* AcquirePainter() override;
    QPaintDevice* GetMetricsDevice() override;
    int GetDeviceCaps(int nIndex) const override;

private:
    QPainter* m_pPainter;
};
