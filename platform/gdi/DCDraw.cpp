// The context's lines, rectangles and block transfers. Everything is drawn
// in device pixels after mapping, so that a rectangle covers exactly the
// pixels from its first corner up to, not including, its second.

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DCPaintScope.h"
#include "platform/gdi/GdiHandle.h"
#include "platform/gdi/IconHandle.h"
#include "platform/gdi/SystemMetrics.h"

#include <QImage>

#include <cmath>

namespace {

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Built from a width and height, so r.right() and r.bottom() give the last pixel covered: edges 10
// and 15 make a width of 5 and a right() of 14. The outline code in Rectangle counts on this.
QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Cuts each coordinate to 16 bits, so a sum past 32767 wraps round: 40000 becomes -25536. It
// serves the records, which are kept in logical units.
RECT MakeRect(int x1, int y1, int x2, int y2) {
    return {static_cast<INT16>(x1), static_cast<INT16>(y1), static_cast<INT16>(x2),
            static_cast<INT16>(y2)};
}

// Plain copies and the solid fills PATCOPY, BLACKNESS and WHITENESS all take the default, which
// paints the source over the target.
QPainter::CompositionMode ModeOfRop(DWORD dwRop) {
    switch (dwRop) {
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT:
    case PATINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case DSTINVERT:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// Paint engines without raster operations (a PDF file) only ever get plain copies.
void SetRop(QPainter* pPainter, DWORD dwRop) {
    // The painter's mode is touched only for a real raster operation. PaintScope's restore() puts
    // the old mode back at the end of the call.
    const QPainter::CompositionMode mode = ModeOfRop(dwRop);
    if (mode != QPainter::CompositionMode_SourceOver)
        pPainter->setCompositionMode(mode);
}

} // namespace

// Works in logical units and hands back the old position. Nothing is mapped here; LineTo maps both
// ends when it draws.
POINT CDC::MoveTo(int x, int y) {
    return std::exchange(m_attr.ptCurrent, POINT{static_cast<INT16>(x), static_cast<INT16>(y)});
}

// The start is read before MoveTo overwrites it, and the position moves before anything is
// painted. So a null pen or an empty clip still advances it, and the next LineTo starts from the
// right place.
BOOL CDC::LineTo(int x, int y) {
    if (m_pDevice == nullptr)
        return FALSE;
    const POINT from = m_attr.ptCurrent;
    MoveTo(x, y);
    Record(GdiRecord::Kind::Line, MakeRect(from.x, from.y, x, y), CString(), m_attr.pen.lopnColor);
    PaintScope painter(m_pDevice.get(), m_attr);
    if (!painter || m_attr.pen.lopnStyle == PS_NULL)
        return TRUE;
    POINT ends[2] = {from, {static_cast<INT16>(x), static_cast<INT16>(y)}};
    LPtoDP(ends, 2);
    // The pen's width is logical and scales with the mapping: 2 at a scale of 1.5 gives 3 pixels.
    // The device's minimum keeps a width of 0 visible.
    const int nWidth = std::max(
        m_pDevice->GetMinLineWidth(),
        static_cast<int>(std::lround(m_attr.pen.lopnWidth.x * std::abs(m_attr.mapping.ScaleX()))));
    const QColor color = ToQColor(m_attr.pen.lopnColor);
    // Straight lines fill their pixels exactly and leave out the last one,
    // as the old devices did; slanted lines are drawn by the painter.
    if (ends[0].y == ends[1].y && m_attr.pen.lopnStyle == PS_SOLID) {
        // The start pixel is drawn and the end pixel is not, in either direction: 10 to 15 fills
        // 10..14, and 15 to 10 fills 11..15. Equal ends give a width of 0 and draw nothing. The
        // vertical case below works the same way.
        const int x1 = ends[0].x < ends[1].x ? ends[0].x : ends[1].x + 1;
        const int x2 = ends[0].x < ends[1].x ? ends[1].x : ends[0].x + 1;
        // The thickness is centred on the line: 3 pixels at y = 20 cover 19..21, and an even width
        // puts the extra pixel above.
        painter->fillRect(QRect(x1, ends[0].y - nWidth / 2, x2 - x1, nWidth), color);
    } else if (ends[0].x == ends[1].x && m_attr.pen.lopnStyle == PS_SOLID) {
        const int y1 = ends[0].y < ends[1].y ? ends[0].y : ends[1].y + 1;
        const int y2 = ends[0].y < ends[1].y ? ends[1].y : ends[0].y + 1;
        painter->fillRect(QRect(ends[0].x - nWidth / 2, y1, nWidth, y2 - y1), color);
    } else {
        // Dashed and dotted lines come here in every direction. The ends and the width are already
        // in device pixels, so the painter must not scale them again.
        QPen pen(color, nWidth);
        pen.setStyle(m_attr.pen.lopnStyle == PS_DASH  ? Qt::DashLine
                     : m_attr.pen.lopnStyle == PS_DOT ? Qt::DotLine
                                                      : Qt::SolidLine);
        painter->setPen(pen);
        painter->drawLine(ends[0].x, ends[0].y, ends[1].x, ends[1].y);
    }
    return TRUE;
}

// The record takes the logical corners, and the painting works on mapped ones. The record is made
// even when the clip lets nothing through, which still counts as success.
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (m_pDevice == nullptr)
        return FALSE;
    Record(GdiRecord::Kind::Rectangle, MakeRect(x1, y1, x2, y2), CString(), m_attr.pen.lopnColor);
    PaintScope painter(m_pDevice.get(), m_attr);
    if (!painter)
        return TRUE;
    const QRect r = ToQRect(ToDevice(x1, y1, x2, y2));
    const bool bPen = m_attr.pen.lopnStyle != PS_NULL;
    // For pixels 0..9 the fill covers 1..8 with a pen and 0..8 without one. It comes before the
    // outline, so that a pen thicker than one pixel paints over the edge of the fill. A null brush
    // leaves the inside as it was.
    if (m_attr.brush.lbStyle != BS_NULL) {
        // Without a pen the filled area is one pixel smaller on the right and
        // at the bottom, where the outline would have been.
        const QRect inside = bPen ? r.adjusted(1, 1, -1, -1) : r.adjusted(0, 0, -1, -1);
        painter->fillRect(inside, ToQColor(m_attr.brush.lbColor));
    }
    if (bPen) {
        // The outline grows inwards, so the rectangle never covers more than its own pixels: a
        // width of 3 on pixels 0..9 takes 0..2 and 7..9.
        const int w = std::max(1, static_cast<int>(std::lround(m_attr.pen.lopnWidth.x *
                                                               std::abs(m_attr.mapping.ScaleX()))));
        const QColor color = ToQColor(m_attr.pen.lopnColor);
        painter->fillRect(QRect(r.left(), r.top(), r.width(), w), color);
        painter->fillRect(QRect(r.left(), r.bottom() + 1 - w, r.width(), w), color);
        painter->fillRect(QRect(r.left(), r.top(), w, r.height()), color);
        painter->fillRect(QRect(r.right() + 1 - w, r.top(), w, r.height()), color);
    }
    return TRUE;
}

BOOL CDC::Rectangle(const RECT* lpRect) {
    return lpRect != nullptr && Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// Fills with the brush passed in and leaves the selected one alone. A brush whose handle is no
// longer live is refused before its data is read.
void CDC::FillRect(const RECT* lpRect, CBrush* pBrush) {
    if (lpRect == nullptr || pBrush == nullptr || !AfxIsLiveGdiHandle(pBrush->m_hObject))
        return;
    const LOGBRUSH brush = pBrush->m_hObject->logBrush;
    Record(GdiRecord::Kind::FillRect, *lpRect, CString(), brush.lbColor);
    FillDeviceRect(ToDevice(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom), brush,
                   PATCOPY);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    if (m_pDevice == nullptr)
        return FALSE;
    // The far corner is worked out in logical units and then mapped with the near one, so the size
    // follows the mapping's scale.
    Record(GdiRecord::Kind::FillRect, MakeRect(x, y, x + nWidth, y + nHeight), CString(),
           m_attr.brush.lbColor);
    FillDeviceRect(ToDevice(x, y, x + nWidth, y + nHeight), m_attr.brush, dwRop);
    return TRUE;
}

// Expects device pixels. BLACKNESS, WHITENESS and DSTINVERT need no brush and are tested before
// the null brush, which would otherwise end the call. The white given for DSTINVERT has no effect,
// as that mode inverts the target whatever the colour.
void CDC::FillDeviceRect(const RECT& rect, const LOGBRUSH& brush, DWORD dwRop) {
    PaintScope painter(m_pDevice.get(), m_attr);
    if (!painter)
        return;
    QColor color = ToQColor(brush.lbColor);
    if (dwRop == BLACKNESS)
        color = Qt::black;
    else if (dwRop == WHITENESS || dwRop == DSTINVERT)
        color = Qt::white;
    else if (brush.lbStyle == BS_NULL)
        return;
    SetRop(painter.operator->(), dwRop);
    painter->fillRect(ToQRect(rect), color);
}

// Both sizes are the same logical numbers, yet each is mapped by its own context, so the pixels
// can still be stretched when the two mappings differ.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    return Transfer(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
    return Transfer(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop);
}

// Copies pixels from a memory context's bitmap; the transfers that take no
// source are fills.
BOOL CDC::Transfer(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                   int nSrcWidth, int nSrcHeight, DWORD dwRop) {
    if (m_pDevice == nullptr)
        return FALSE;
    // Comes before the test of the source, so these operations work with pSrcDC as nullptr. PatBlt
    // makes their record.
    if (dwRop == BLACKNESS || dwRop == WHITENESS || dwRop == DSTINVERT || dwRop == PATCOPY)
        return PatBlt(x, y, nWidth, nHeight, dwRop);
    // Only a device that has an image can be a source. Failures here return before the record is
    // made.
    QImage* pSource =
        pSrcDC != nullptr && pSrcDC->m_pDevice != nullptr ? pSrcDC->m_pDevice->GetImage() : nullptr;
    if (pSource == nullptr || nWidth == 0 || nHeight == 0 || nSrcWidth == 0 || nSrcHeight == 0)
        return FALSE;
    Record(GdiRecord::Kind::Blt, MakeRect(x, y, x + nWidth, y + nHeight), CString(), 0);
    const QRect target = ToQRect(ToDevice(x, y, x + nWidth, y + nHeight));
    const QRect source = ToQRect(pSrcDC->ToDevice(xSrc, ySrc, xSrc + nSrcWidth, ySrc + nSrcHeight));
    // A copy within one bitmap reads from a copy of the source pixels.
    const QImage pixels = pSrcDC == this ? pSource->copy(source) : QImage();
    // The painter is opened after the copy for a transfer within one bitmap is taken. That copy
    // starts at (0, 0), so it is drawn whole, without the source rectangle.
    PaintScope painter(m_pDevice.get(), m_attr);
    if (!painter)
        return TRUE;
    SetRop(painter.operator->(), dwRop);
    if (pSrcDC == this)
        painter->drawImage(target, pixels);
    else
        painter->drawImage(target, *pSource, source);
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    if (m_pDevice == nullptr || hIcon == nullptr)
        return FALSE;
    // The size is in pixels and is not mapped: only the position goes through the mapping, so an
    // icon keeps its size at any scale.
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    Record(GdiRecord::Kind::Icon, MakeRect(x, y, x + cx, y + cy), CString(), 0);
    PaintScope painter(m_pDevice.get(), m_attr);
    if (painter) {
        POINT at{static_cast<INT16>(x), static_cast<INT16>(y)};
        LPtoDP(&at);
        painter->drawImage(QRect(at.x, at.y, cx, cy), hIcon->image);
    }
    return TRUE;
}

// Reads the device's image directly, so a device without one gives the invalid colour, as does a
// point outside the image. The clip is not consulted.
COLORREF CDC::GetPixel(int x, int y) const {
    const QImage* pImage = m_pDevice != nullptr ? m_pDevice->GetImage() : nullptr;
    POINT at{static_cast<INT16>(x), static_cast<INT16>(y)};
    LPtoDP(&at);
    if (pImage == nullptr || !pImage->valid(at.x, at.y))
        return 0xFFFFFFFF; // CLR_INVALID
    const QRgb pixel = pImage->pixel(at.x, at.y);
    return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)),
               static_cast<BYTE>(qBlue(pixel)));
}

// Sets one device pixel whatever the scale. PaintScope takes a null device and gives no painter,
// which covers a context without a device. The colour returned is the one asked for, not read
// back.
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    PaintScope painter(m_pDevice.get(), m_attr);
    if (!painter)
        return 0xFFFFFFFF;
    POINT at{static_cast<INT16>(x), static_cast<INT16>(y)};
    LPtoDP(&at);
    painter->fillRect(QRect(at.x, at.y, 1, 1), ToQColor(crColor));
    return crColor;
}
