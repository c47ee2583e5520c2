#pragma once
// The screen as a whole. A program asks it for the screen's resolution and
// measures text on it; what is drawn on it is not shown, because the window
// system gives no program the whole screen to paint on.

#include "platform/gdi/GdiDevice.h"

class CScreenDevice : public CGdiDevice {
public:
    QPainter* AcquirePainter() override { return nullptr; }
    QPaintDevice* GetMetricsDevice() override;
    int GetDeviceCaps(int nIndex) const override;
};
