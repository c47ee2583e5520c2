#pragma once
// An extent of the 16-bit system with the framework's conveniences.

#include "platform/system/WinTypes.h"

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int initCX, int initCY) : SIZE{static_cast<INT16>(initCX), static_cast<INT16>(initCY)} {}
    CSize(SIZE size) : SIZE(size) {}
};
