/*
 * Adds construction, measuring and moving to RECT without adding data of its own. The methods that
 * change the rectangle compute in int and build a new CRect, so their results are narrowed to 16
 * bits in one constructor.
 */
#pragma once
// A rectangle of the 16-bit system with the framework's conveniences.

#include "platform/framework/Point.h"
#include "platform/framework/Size.h"

class CRect : public RECT {
public:
    CRect() = default;
    // Values beyond 16 bits wrap: 40000 is stored as -25536.
    CRect(int l, int t, int r, int b)
        : RECT{static_cast<INT16>(l), static_cast<INT16>(t), static_cast<INT16>(r),
               static_cast<INT16>(b)} {}
    CRect(const RECT& rc) : RECT(rc) {}
    CRect(CPoint topLeft, CSize size)
        : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}

    // Computed in int, so -30000 to 30000 gives 60000; reversed edges give a negative width.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    // The right and bottom edges lie outside: 0 to 10 holds 9 but not 10.
    BOOL PtInRect(POINT pt) const {
        return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
    }
    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void OffsetRect(int dx, int dy) { *this = CRect(left + dx, top + dy, right + dx, bottom + dy); }
    void InflateRect(int dx, int dy) {
        *this = CRect(left - dx, top - dy, right + dx, bottom + dy);
    }
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }
};
