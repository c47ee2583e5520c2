/*
 * Keeps the drawing state of a device context, such as selected objects, mapping, colours and clip
 * box, in m_attr on top of a device it owns. CreateDC and CreateCompatibleDC choose a device and
 * end in Attach, which lists the context by handle and resets the state; DeleteDC undoes both.
 * SaveDC and RestoreDC copy the state as a whole. Printing calls go to the device, and those that
 * succeed also leave a record with it.
 */
#include "platform/gdi/DC.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DCPaintScope.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiDevice.h"
#include "platform/gdi/GdiHandle.h"
#include "platform/gdi/IconHandle.h"
#include "platform/gdi/MemoryDevice.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/PrinterDevice.h"
#include "platform/gdi/ScreenDevice.h"
#include "platform/gdi/StockObjects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

std::unordered_map<HDC, CDC*>& Contexts() {
    static std::unordered_map<HDC, CDC*> contexts;
    return contexts;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double d) {
    return static_cast<int>(std::lround(d));
}

} // namespace

CDC::CDC() = default;

CDC::CDC(std::unique_ptr<CGdiDevice> pDevice) {
    Attach(std::move(pDevice));
}

CDC::~CDC() {
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC) {
    auto found = Contexts().find(hDC);
    return found != Contexts().end() ? found->second : nullptr;
}

// Takes ownership of the device. A context takes one device at a time; a refused one is destroyed
// with the argument.
BOOL CDC::Attach(std::unique_ptr<CGdiDevice> pDevice) {
    if (m_pDevice != nullptr || pDevice == nullptr)
        return FALSE;
    m_pDevice = std::move(pDevice);
    // The handle is the device's own address, so it is valid only as long as the device.
    m_hDC = m_hAttribDC = m_pDevice.get();
    Contexts()[m_hDC] = this;
    // Must come after m_pDevice is set, as the reset asks the device for its resolution and
    // selects objects into it.
    ResetAttributes();
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (m_pDevice == nullptr)
        return FALSE;
    // The table entry goes first, while m_hDC still holds its key.
    Contexts().erase(m_hDC);
    m_pDevice.reset();
    m_hDC = m_hAttribDC = nullptr;
    m_savedAttrs.clear();
    m_attr = Attributes();
    return TRUE;
}

// SelectHandle sets the description of each stock object as well as its handle, so the two agree
// from the start.
void CDC::ResetAttributes() {
    m_attr = Attributes();
    m_attr.mapping.SetResolution(GetDeviceCaps(LOGPIXELSX), GetDeviceCaps(LOGPIXELSY));
    SelectHandle(GetStockObject(SYSTEM_FONT));
    SelectHandle(GetStockObject(BLACK_PEN));
    SelectHandle(GetStockObject(WHITE_BRUSH));
    // Only a memory device takes the default bitmap; the others refuse it.
    SelectHandle(AfxDefaultMemoryBitmap());
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                   const DEVMODE* lpInitData) {
    if (m_pDevice != nullptr)
        return FALSE;
    // The driver name is compared without regard to case. Any other name, or none, means a
    // printer; if no printer device comes back, Attach returns FALSE.
    if (lpszDriverName != nullptr && CString(lpszDriverName).CompareNoCase("DISPLAY") == 0)
        return Attach(std::make_unique<CScreenDevice>());
    return Attach(AfxCreatePrinterDevice(lpszDeviceName, lpszOutput, lpInitData));
}

// Only the resolution is taken from the given context. Without one, the screen's resolution is
// used.
BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_pDevice != nullptr)
        return FALSE;
    const CScreenDevice screen;
    const int nDpiX =
        pDC != nullptr ? pDC->GetDeviceCaps(LOGPIXELSX) : screen.GetDeviceCaps(LOGPIXELSX);
    const int nDpiY =
        pDC != nullptr ? pDC->GetDeviceCaps(LOGPIXELSY) : screen.GetDeviceCaps(LOGPIXELSY);
    return Attach(std::make_unique<CMemoryDevice>(nDpiX, nDpiY));
}

// Objects ---------------------------------------------------------------

HGDIOBJ CDC::SelectHandle(HGDIOBJ hObject) {
    // A context without a device, or a handle that is no longer live, changes nothing. Otherwise
    // the object's description is copied into m_attr next to the handle, and the handle it
    // replaces is returned.
    if (m_pDevice == nullptr || !AfxIsLiveGdiHandle(hObject))
        return nullptr;
    HGDIOBJ hOld = nullptr;
    switch (hObject->kind) {
    case HGDIOBJ__::Kind::Font:
        hOld = std::exchange(m_attr.hFont, hObject);
        m_attr.lf = hObject->logFont;
        m_attr.bStockFont = AfxIsStockFont(hObject);
        break;
    case HGDIOBJ__::Kind::Pen:
        hOld = std::exchange(m_attr.hPen, hObject);
        m_attr.pen = hObject->logPen;
        break;
    case HGDIOBJ__::Kind::Brush:
        hOld = std::exchange(m_attr.hBrush, hObject);
        m_attr.brush = hObject->logBrush;
        break;
    case HGDIOBJ__::Kind::Bitmap:
        // The device is asked before m_attr changes, so a refusal leaves the old bitmap selected.
        if (!m_pDevice->SelectBitmap(hObject->pImage))
            return nullptr;
        hOld = std::exchange(m_attr.hBitmap, hObject);
        m_attr.pBitmapImage = hObject->pImage;
        break;
    }
    // The first selection of each kind has nothing to give back; a handle
    // that has been deleted since it was selected gives back nothing either.
    return hOld;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    return SelectHandle(hObject);
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(SelectHandle(GetStockObject(nIndex)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return pObject != nullptr ? CGdiObject::FromHandle(SelectHandle(pObject->m_hObject)) : nullptr;
}

CFont* CDC::SelectObject(CFont* pFont) {
    return pFont != nullptr ? CFont::FromHandle(SelectHandle(pFont->m_hObject)) : nullptr;
}

CPen* CDC::SelectObject(CPen* pPen) {
    return pPen != nullptr ? CPen::FromHandle(SelectHandle(pPen->m_hObject)) : nullptr;
}

// The old handle is turned back into an object by the class's FromHandle, which gives null for a
// brush deleted in the meantime. A null result therefore does not prove that the selection failed.
CBrush* CDC::SelectObject(CBrush* pBrush) {
    return pBrush != nullptr ? CBrush::FromHandle(SelectHandle(pBrush->m_hObject)) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return pBitmap != nullptr ? CBitmap::FromHandle(SelectHandle(pBitmap->m_hObject)) : nullptr;
}

CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(m_attr.hFont);
}
CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(m_attr.hPen);
}
CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(m_attr.hBrush);
}
CBitmap* CDC::GetCurrentBitmap() const {
    return CBitmap::FromHandle(m_attr.hBitmap);
}

// Attributes and mapping ------------------------------------------------

int CDC::SetMapMode(int nMapMode) {
    return m_attr.mapping.SetMapMode(nMapMode);
}

// Returns the extent in force before the call, or an empty size when the mapping refuses the new
// one.
SIZE CDC::SetWindowExt(int cx, int cy) {
    const SIZE old = m_attr.mapping.GetWindowExt();
    return m_attr.mapping.SetWindowExt(cx, cy) ? old : SIZE{};
}

SIZE CDC::SetViewportExt(int cx, int cy) {
    const SIZE old = m_attr.mapping.GetViewportExt();
    return m_attr.mapping.SetViewportExt(cx, cy) ? old : SIZE{};
}

POINT CDC::SetWindowOrg(int x, int y) {
    const POINT old = m_attr.mapping.GetWindowOrg();
    m_attr.mapping.SetWindowOrg(x, y);
    return old;
}

POINT CDC::SetViewportOrg(int x, int y) {
    const POINT old = m_attr.mapping.GetViewportOrg();
    m_attr.mapping.SetViewportOrg(x, y);
    return old;
}

// Converts the points in place. Results are rounded and then narrowed to 16 bits, so they must lie
// between -32768 and 32767 to survive.
void CDC::DPtoLP(POINT* lpPoints, int nCount) const {
    for (int i = 0; i < nCount; ++i) {
        lpPoints[i].x = static_cast<INT16>(Round(m_attr.mapping.ToLogicalX(lpPoints[i].x)));
        lpPoints[i].y = static_cast<INT16>(Round(m_attr.mapping.ToLogicalY(lpPoints[i].y)));
    }
}

void CDC::LPtoDP(POINT* lpPoints, int nCount) const {
    for (int i = 0; i < nCount; ++i) {
        lpPoints[i].x = static_cast<INT16>(Round(m_attr.mapping.ToDeviceX(lpPoints[i].x)));
        lpPoints[i].y = static_cast<INT16>(Round(m_attr.mapping.ToDeviceY(lpPoints[i].y)));
    }
}

void CDC::DPtoLP(RECT* lpRect) const {
    // Reads the rectangle as two points, left-top and right-bottom, which relies on RECT being
    // laid out like two POINTs. The corners are not put in order again afterwards.
    DPtoLP(reinterpret_cast<POINT*>(lpRect), 2);
}

void CDC::LPtoDP(RECT* lpRect) const {
    LPtoDP(reinterpret_cast<POINT*>(lpRect), 2);
}

// A logical rectangle in device pixels, ordered left to right and top to bottom.
RECT CDC::ToDevice(int x1, int y1, int x2, int y2) const {
    POINT corners[2] = {{static_cast<INT16>(x1), static_cast<INT16>(y1)},
                        {static_cast<INT16>(x2), static_cast<INT16>(y2)}};
    LPtoDP(corners, 2);
    // A mapping may turn an axis round, so the corners are sorted: (10, 80) and (50, 20) give left
    // 10, top 20, right 50, bottom 80.
    return {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
            std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

// Levels count from 1, so the result can be passed to RestoreDC as it is, and 0 is free to mean
// failure.
int CDC::SaveDC() {
    if (m_pDevice == nullptr)
        return 0;
    m_savedAttrs.push_back(m_attr);
    return static_cast<int>(m_savedAttrs.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    const int nLevels = static_cast<int>(m_savedAttrs.size());
    // A negative number counts back from the newest level: with three saved, -1 means level 3 and
    // -3 means level 1.
    const int nLevel = nSavedDC < 0 ? nLevels + 1 + nSavedDC : nSavedDC;
    // Also covers a context without a device, since it has no saved levels, so m_pDevice can be
    // used below.
    if (nLevel < 1 || nLevel > nLevels)
        return FALSE;
    // Copied out first because the resize destroys this level along with those above it. Restoring
    // level 2 of 3 leaves only level 1.
    Attributes restored = m_savedAttrs[static_cast<size_t>(nLevel - 1)];
    m_savedAttrs.resize(static_cast<size_t>(nLevel - 1));
    // The device keeps its own selected bitmap and has to be told when the restored state names a
    // different one.
    if (restored.pBitmapImage != m_attr.pBitmapImage)
        m_pDevice->SelectBitmap(restored.pBitmapImage);
    m_attr = std::move(restored);
    return TRUE;
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    return std::exchange(m_attr.crBk, crColor);
}

BOOL CDC::SetTextUtf8(BOOL bUtf8) {
    // Any nonzero value counts as true. The previous setting is returned so that a caller can put
    // it back.
    return std::exchange(m_attr.bUtf8Text, bUtf8 != FALSE) ? TRUE : FALSE;
}

int CDC::SetBkMode(int nBkMode) {
    // An unknown mode is refused with 0 and the current one stays.
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE)
        return 0;
    return std::exchange(m_attr.nBkMode, nBkMode);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return std::exchange(m_attr.crText, crColor);
}

// Clipping ---------------------------------------------------------------

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    if (m_pDevice == nullptr)
        return ERROR;
    // The clip box is kept in device pixels, so later changes to the mapping do not move it.
    const RECT r = ToDevice(x1, y1, x2, y2);
    if (!m_attr.bClip) {
        m_attr.bClip = true;
        m_attr.nClipLeft = r.left;
        m_attr.nClipTop = r.top;
        m_attr.nClipRight = r.right;
        m_attr.nClipBottom = r.bottom;
    } else {
        // The box can only shrink here: left to right 0 to 100 intersected with 50 to 150 leaves
        // 50 to 100.
        m_attr.nClipLeft = std::max<int>(m_attr.nClipLeft, r.left);
        m_attr.nClipTop = std::max<int>(m_attr.nClipTop, r.top);
        m_attr.nClipRight = std::min<int>(m_attr.nClipRight, r.right);
        m_attr.nClipBottom = std::min<int>(m_attr.nClipBottom, r.bottom);
    }
    // Rectangles that do not meet leave a right edge at or before the left one. The box is kept
    // that way, so further intersections stay empty.
    const bool bEmpty =
        m_attr.nClipRight <= m_attr.nClipLeft || m_attr.nClipBottom <= m_attr.nClipTop;
    return bEmpty ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(const RECT* lpRect) {
    return lpRect != nullptr
               ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom)
               : ERROR;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    if (m_pDevice == nullptr)
        return ERROR;
    // There must be a box to cut from, so an unclipped context starts with the whole device area.
    if (!m_attr.bClip) {
        m_attr.bClip = true;
        m_attr.nClipLeft = 0;
        m_attr.nClipTop = 0;
        m_attr.nClipRight = GetDeviceCaps(HORZRES);
        m_attr.nClipBottom = GetDeviceCaps(VERTRES);
    }
    RECT r = ToDevice(x1, y1, x2, y2);
    // These refer to the stored clip box, so assigning to them below changes the context.
    int& left = m_attr.nClipLeft;
    int& top = m_attr.nClipTop;
    int& right = m_attr.nClipRight;
    int& bottom = m_attr.nClipBottom;
    // What is left can be one rectangle only if a strip comes off an edge, so the excluded part
    // must span the full width or the full height. From a box of 0, 0, 100, 100, excluding 0, 0,
    // 100, 30 moves top to 30. Excluding 40, 40, 60, 60 would leave a hole, so the box stays as it
    // is and the result is COMPLEXREGION.
    const bool bAcross = r.left <= left && r.right >= right;
    const bool bDown = r.top <= top && r.bottom >= bottom;
    int nResult = SIMPLEREGION;
    // This test has to come first. With top at 50, a full-width strip from 0 to 30 would otherwise
    // reach the next branch and move top up to 30, enlarging the box.
    if (r.right <= left || r.left >= right || r.bottom <= top || r.top >= bottom)
        ; // nothing of the region is taken
    else if (bAcross && r.top <= top)
        top = std::min<int>(r.bottom, bottom);
    else if (bAcross && r.bottom >= bottom)
        bottom = std::max<int>(r.top, top);
    else if (bDown && r.left <= left)
        left = std::min<int>(r.right, right);
    else if (bDown && r.right >= right)
        right = std::max<int>(r.left, left);
    else
        nResult = COMPLEXREGION;
    // When the whole box is excluded, the first strip branch sets top to bottom, which shows up
    // here as empty.
    const bool bEmpty = right <= left || bottom <= top;
    return bEmpty ? NULLREGION : nResult;
}

int CDC::ExcludeClipRect(const RECT* lpRect) {
    return lpRect != nullptr
               ? ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom)
               : ERROR;
}

int CDC::GetClipBox(RECT* lpRect) const {
    if (m_pDevice == nullptr || lpRect == nullptr)
        return ERROR;
    // Starts from the device area and narrows it to the clip box, all in pixels. Only then is it
    // converted to logical units, where the corners may need sorting again.
    RECT r{0, 0, static_cast<INT16>(GetDeviceCaps(HORZRES)),
           static_cast<INT16>(GetDeviceCaps(VERTRES))};
    if (m_attr.bClip)
        r = {static_cast<INT16>(std::max<int>(r.left, m_attr.nClipLeft)),
             static_cast<INT16>(std::max<int>(r.top, m_attr.nClipTop)),
             static_cast<INT16>(std::min<int>(r.right, m_attr.nClipRight)),
             static_cast<INT16>(std::min<int>(r.bottom, m_attr.nClipBottom))};
    DPtoLP(&r);
    *lpRect = {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
               std::max(r.top, r.bottom)};
    return (r.right == r.left || r.bottom == r.top) ? NULLREGION : SIMPLEREGION;
}

// Device and printing ----------------------------------------------------

int CDC::GetDeviceCaps(int nIndex) const {
    // Without a device each capability reads as 0.
    return m_pDevice != nullptr ? m_pDevice->GetDeviceCaps(nIndex) : 0;
}

int CDC::Escape(int nEscape, int nCount, LPCSTR lpszInData, void* lpOutData) {
    return m_pDevice != nullptr ? m_pDevice->Escape(nEscape, nCount, lpszInData, lpOutData) : 0;
}

int CDC::StartDoc(const DOCINFO* lpDocInfo) {
    if (m_pDevice == nullptr || lpDocInfo == nullptr)
        return SP_ERROR;
    // The old spooler kept 31 characters of a job's name; the printers here
    // would take any length, so the name is cut the same way for all.
    const CString strName = CString(lpDocInfo->lpszDocName).Left(31);
    // Works on a copy, so the caller's structure keeps its full name. The copy points into
    // strName, which must therefore stay alive until the device call returns.
    DOCINFO docInfo = *lpDocInfo;
    docInfo.lpszDocName = strName;
    const int nResult = m_pDevice->StartDoc(docInfo);
    // Only a positive result is success, and only a job the device has accepted is recorded, under
    // the shortened name.
    if (nResult > 0)
        Record(GdiRecord::Kind::StartDoc, RECT{}, strName, 0);
    return nResult;
}

int CDC::StartDoc(LPCSTR lpszDocName) {
    DOCINFO docInfo;
    docInfo.lpszDocName = lpszDocName;
    return StartDoc(&docInfo);
}

int CDC::StartPage() {
    const int nResult = m_pDevice != nullptr ? m_pDevice->StartPage() : SP_ERROR;
    // Recorded after the device has agreed, so a failed call leaves no trace among the records.
    if (nResult > 0)
        Record(GdiRecord::Kind::StartPage, RECT{}, CString(), 0);
    return nResult;
}

int CDC::EndPage() {
    const int nResult = m_pDevice != nullptr ? m_pDevice->EndPage() : SP_ERROR;
    if (nResult > 0)
        Record(GdiRecord::Kind::EndPage, RECT{}, CString(), 0);
    return nResult;
}

int CDC::EndDoc() {
    const int nResult = m_pDevice != nullptr ? m_pDevice->EndDoc() : SP_ERROR;
    if (nResult > 0)
        Record(GdiRecord::Kind::EndDoc, RECT{}, CString(), 0);
    return nResult;
}

int CDC::AbortDoc() {
    const int nResult = m_pDevice != nullptr ? m_pDevice->AbortDoc() : SP_ERROR;
    if (nResult > 0)
        Record(GdiRecord::Kind::AbortDoc, RECT{}, CString(), 0);
    return nResult;
}

// Adds the font selected at this moment to what the caller passes and hands the record to the
// device. Without a device it does nothing.
void CDC::Record(GdiRecord::Kind kind, const RECT& rect, const CString& strText,
                 COLORREF color) const {
    if (m_pDevice == nullptr)
        return;
    GdiRecord record;
    record.kind = kind;
    record.rect = rect;
    record.strText = strText;
    record.font = m_attr.lf;
    record.color = color;
    m_pDevice->Record(record);
}
