#pragma once
// What stands behind an icon handle: the picture with its transparency.

#include "platform/gdi/WinGdi.h"

#include <QImage>

struct HICON__ {
    QImage image; // premultiplied ARGB
};
