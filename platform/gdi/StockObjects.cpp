/*
 * Builds the shared brushes, pens, fonts and the small bitmap that programs use without creating
 * them. The stock table is made whole at the first GetStockObject call, and later calls hand out
 * the same handles. Each handle carries its index in nStockIndex, and a value of 0 or more is what
 * marks a font as stock.
 */
#include "platform/gdi/StockObjects.h"

#include <array>
#include <cstring>

namespace {

LOGFONT MakeLogFont(INT16 nHeight, INT16 nWidth, INT16 nWeight, BYTE nPitchAndFamily,
                    const char* pszFace) {
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfWeight = nWeight;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // The copy stops one short of the array's size, so a long face name never fills the last byte.
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    return lf;
}

HGDIOBJ MakeBrush(int nIndex, UINT nStyle, COLORREF color) {
    HGDIOBJ h = AfxNewGdiHandle(HGDIOBJ__::Kind::Brush);
    h->nStockIndex = nIndex;
    h->logBrush.lbStyle = nStyle;
    h->logBrush.lbColor = color;
    return h;
}

HGDIOBJ MakePen(int nIndex, UINT nStyle, COLORREF color) {
    HGDIOBJ h = AfxNewGdiHandle(HGDIOBJ__::Kind::Pen);
    h->nStockIndex = nIndex;
    h->logPen.lopnStyle = nStyle;
    h->logPen.lopnColor = color;
    return h;
}

HGDIOBJ MakeFont(int nIndex, const LOGFONT& lf) {
    HGDIOBJ h = AfxNewGdiHandle(HGDIOBJ__::Kind::Font);
    h->nStockIndex = nIndex;
    h->logFont = lf;
    return h;
}

std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> MakeStockObjects() {
    // The braces set each entry to null, so an index that gets no object below gives null from
    // GetStockObject.
    std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> objects{};
    objects[WHITE_BRUSH] = MakeBrush(WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255));
    objects[LTGRAY_BRUSH] = MakeBrush(LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192));
    objects[GRAY_BRUSH] = MakeBrush(GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128));
    objects[DKGRAY_BRUSH] = MakeBrush(DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64));
    objects[BLACK_BRUSH] = MakeBrush(BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0));
    objects[NULL_BRUSH] = MakeBrush(NULL_BRUSH, BS_NULL, 0);
    objects[WHITE_PEN] = MakePen(WHITE_PEN, PS_SOLID, RGB(255, 255, 255));
    objects[BLACK_PEN] = MakePen(BLACK_PEN, PS_SOLID, RGB(0, 0, 0));
    objects[NULL_PEN] = MakePen(NULL_PEN, PS_NULL, 0);
    const LOGFONT lfFixed = MakeLogFont(12, 8, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier");
    // The two fixed fonts look alike but need a handle each, because the handle holds its own
    // stock index.
    objects[OEM_FIXED_FONT] = MakeFont(OEM_FIXED_FONT, lfFixed);
    objects[ANSI_FIXED_FONT] = MakeFont(ANSI_FIXED_FONT, lfFixed);
    objects[ANSI_VAR_FONT] = MakeFont(
        ANSI_VAR_FONT, MakeLogFont(12, 9, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
    // The system and device default fonts share the description that AfxSystemLogFont gives to
    // other callers, so a change there changes both.
    objects[SYSTEM_FONT] = MakeFont(SYSTEM_FONT, AfxSystemLogFont());
    objects[DEVICE_DEFAULT_FONT] = MakeFont(DEVICE_DEFAULT_FONT, AfxSystemLogFont());
    objects[SYSTEM_FIXED_FONT] = MakeFont(
        SYSTEM_FIXED_FONT, MakeLogFont(16, 8, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys"));
    return objects;
}

} // namespace

LOGFONT AfxSystemLogFont() {
    return MakeLogFont(16, 7, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
}

HGDIOBJ GetStockObject(int nIndex) {
    // A static local is built once, even when several threads make the first call together.
    static const auto objects = MakeStockObjects();
    if (nIndex < 0 || nIndex >= static_cast<int>(objects.size()))
        return nullptr;
    return objects[static_cast<size_t>(nIndex)];
}

// The kind is tested as well as the index, since stock brushes, pens and the default bitmap carry
// an index too.
bool AfxIsStockFont(HGDIOBJ hObject) {
    return hObject != nullptr && hObject->kind == HGDIOBJ__::Kind::Font &&
           hObject->nStockIndex >= 0;
}

HBITMAP AfxDefaultMemoryBitmap() {
    static HBITMAP hBitmap = [] {
        HBITMAP h = AfxNewGdiHandle(HGDIOBJ__::Kind::Bitmap);
        // This index is one past the end of the stock table: it marks the bitmap as stock, yet
        // GetStockObject returns null for it.
        h->nStockIndex = SYSTEM_FIXED_FONT + 1;
        h->pImage = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
        h->pImage->fill(Qt::black);
        return h;
    }();
    return hBitmap;
}

BITMAP AfxDescribeBitmap(const HGDIOBJ__& bitmap) {
    BITMAP bm;
    // A handle without an image gets a BITMAP with its default values.
    if (!bitmap.pImage)
        return bm;
    bm.bmWidth = static_cast<INT16>(bitmap.pImage->width());
    bm.bmHeight = static_cast<INT16>(bitmap.pImage->height());
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    // Four bytes a pixel, to match the 32 bits above: a row of 100 pixels takes 400 bytes.
    bm.bmWidthBytes = static_cast<INT16>(bitmap.pImage->width() * 4);
    return bm;
}
