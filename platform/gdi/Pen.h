#pragma once
// A pen: the style, width (in logical units, 0 for one device pixel) and
// colour of lines and outlines.

#include "platform/gdi/GdiObject.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(const LOGPEN* lpLogPen);

    static CPen* FromHandle(HPEN hPen);
};
