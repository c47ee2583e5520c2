#pragma once
// A colour bitmap: loaded from the program's bitmap resources or made to
// draw on in a memory device context.

#include "platform/gdi/GdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    // Loads the bitmap resource of that number; FALSE when there is none or
    // its data is not a bitmap.
    BOOL LoadBitmap(UINT nIDResource);
    // A bitmap of that size for drawing on like the context's device
    // (filled black); FALSE for an empty size.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // Width, height and colour depth; 0 when the object holds no bitmap.
    int GetBitmap(BITMAP* pBitMap) const;

    static CBitmap* FromHandle(HBITMAP hBitmap);
};
