#pragma once
// What stands behind a drawing-object handle. Device contexts copy the
// description they need when an object is selected, so that deleting a
// selected object never leaves a context pointing at freed memory.

#include "platform/gdi/WinGdi.h"

#include <QImage>

#include <memory>

class CGdiObject;

struct HGDIOBJ__ {
    enum class Kind { Font, Pen, Brush, Bitmap };
    Kind kind = Kind::Font;
    LOGFONT logFont;
    LOGPEN logPen;
    LOGBRUSH logBrush;
    // A bitmap's pixels, shared with the memory contexts it is selected into.
    std::shared_ptr<QImage> pImage;
    int nStockIndex = -1; // the stock object's index, -1 for made objects
    CGdiObject* pOwner = nullptr;
    // A wrapper made by CGdiObject::FromHandle for a handle without an owner.
    std::unique_ptr<CGdiObject> pTempWrapper;
};

// A new handle of the kind, registered as live.
HGDIOBJ AfxNewGdiHandle(HGDIOBJ__::Kind kind);
// TRUE while the handle has not been deleted.
bool AfxIsLiveGdiHandle(HGDIOBJ hObject);
