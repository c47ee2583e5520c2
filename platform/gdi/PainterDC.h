#pragma once
// A device context on a painter that a widget's paint event opened; the
// framework makes one for a window's WM_PAINT and for owner-drawn controls.

#include "platform/gdi/DC.h"

class QPainter;

class CPainterDC : public CDC {
public:
    explicit CPainterDC(QPainter* pPainter);
};
