#pragma once
// A brush: the colour that fills rectangles and the insides of shapes.

#include "platform/gdi/GdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor);
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);

    static CBrush* FromHandle(HBRUSH hBrush);
};
