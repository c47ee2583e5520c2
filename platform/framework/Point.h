#pragma once
// A point of the 16-bit system with the framework's conveniences.

#include "platform/system/WinTypes.h"

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int initX, int initY) : POINT{static_cast<INT16>(initX), static_cast<INT16>(initY)} {}
    CPoint(POINT pt) : POINT(pt) {}

    void Offset(int xOffset, int yOffset) {
        x = static_cast<INT16>(x + xOffset);
        y = static_cast<INT16>(y + yOffset);
    }
};
