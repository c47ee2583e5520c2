#pragma once
// A device context: the one drawing interface of the program. It keeps the
// selected objects, colours, mapping and clipping, and draws through the
// device it was made for (a window, a bitmap in memory, a printer, the
// screen or a recorder). Text is bytes in the ANSI code page.

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/WinGdi.h"
#include "platform/system/CString.h"

#include <memory>
#include <vector>

class CBitmap;
class CBrush;
class CFont;
class CGdiDevice;
class CGdiObject;
class CPen;
class QFont;
class QImage;
class QPainter;
struct DEVMODE;

class CDC {
public:
    CDC();
    explicit CDC(std::unique_ptr<CGdiDevice> pDevice);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    // The device that answers questions about capabilities and metrics; the
    // same as m_hDC here.
    HDC m_hAttribDC = nullptr;
    // Set by the print loop while the context prints.
    BOOL m_bPrinting = FALSE;

    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);
    BOOL IsPrinting() const { return m_bPrinting; }

    // A printer context for the driver, device and port, set up from the
    // record when one is given ("DISPLAY" as the driver gives the screen).
    BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                  const DEVMODE* lpInitData);
    // A memory context like pDC's device (the screen's for nullptr), with a
    // one-pixel bitmap until a bitmap is selected.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL Attach(std::unique_ptr<CGdiDevice> pDevice);

    // Selecting returns the object selected before, or nullptr on failure.
    CGdiObject* SelectStockObject(int nIndex);
    CFont* SelectObject(CFont* pFont);
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CFont* GetCurrentFont() const;
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CBitmap* GetCurrentBitmap() const;

    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_attr.mapping.GetMapMode(); }
    SIZE SetWindowExt(int cx, int cy);
    SIZE SetViewportExt(int cx, int cy);
    POINT SetWindowOrg(int x, int y);
    POINT SetViewportOrg(int x, int y);
    SIZE GetWindowExt() const { return m_attr.mapping.GetWindowExt(); }
    SIZE GetViewportExt() const { return m_attr.mapping.GetViewportExt(); }
    POINT GetWindowOrg() const { return m_attr.mapping.GetWindowOrg(); }
    POINT GetViewportOrg() const { return m_attr.mapping.GetViewportOrg(); }
    void DPtoLP(POINT* lpPoints, int nCount = 1) const;
    void LPtoDP(POINT* lpPoints, int nCount = 1) const;
    void DPtoLP(RECT* lpRect) const;
    void LPtoDP(RECT* lpRect) const;

    // Sizes between HIMETRIC (0.01 mm) and device units at the device's
    // resolution, or logical units through the mapping.
    void HIMETRICtoDP(SIZEL* lpSize) const;
    void DPtoHIMETRIC(SIZEL* lpSize) const;
    void HIMETRICtoLP(SIZEL* lpSize) const;
    void LPtoHIMETRIC(SIZEL* lpSize) const;

    // Saves the attributes; the saved level (from 1), 0 on failure.
    int SaveDC();
    // Restores a saved level (or the last one for a negative number).
    BOOL RestoreDC(int nSavedDC);

    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_attr.crBk; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_attr.nBkMode; }
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_attr.crText; }
    // The bytes that the text calls draw and measure read as UTF-8 rather
    // than the ANSI code page, for a text that reads so; the old setting.
    BOOL SetTextUtf8(BOOL bUtf8);

    // Text with the top-left corner of its cell at (x, y).
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    BOOL ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, LPCSTR lpszString, UINT nCount,
                    LPINT lpDxWidths);
    // Text with its tabs expanded: no positions gives a tab every eight
    // average character widths, one position a tab every that many units,
    // more positions those stops, all from nTabOrigin. Returns the extent.
    SIZE TabbedTextOut(int x, int y, LPCSTR lpszString, int nCount, int nTabPositions,
                       LPINT lpnTabStopPositions, int nTabOrigin);
    // Lines of text formatted in the rectangle; the height of the text.
    int DrawText(LPCSTR lpszString, int nCount, RECT* lpRect, UINT nFormat);
    SIZE GetTextExtent(LPCSTR lpszString, int nCount) const;
    SIZE GetTextExtent(const CString& str) const;
    SIZE GetTabbedTextExtent(LPCSTR lpszString, int nCount, int nTabPositions,
                             LPINT lpnTabStopPositions) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    POINT MoveTo(int x, int y);
    POINT GetCurrentPosition() const { return m_attr.ptCurrent; }
    // A line from the current position up to, not including, (x, y).
    BOOL LineTo(int x, int y);
    // Outlined with the pen, filled with the brush, up to but not including
    // the second corner.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const RECT* lpRect);
    void FillRect(const RECT* lpRect, CBrush* pBrush);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);

    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(const RECT* lpRect);
    // Takes a rectangle out of the clipping region. The region is kept as one
    // rectangle: a cut along a whole edge shrinks it; a hole in the middle is
    // not kept (FIXME) and gives COMPLEXREGION.
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(const RECT* lpRect);
    int GetClipBox(RECT* lpRect) const;

    int GetDeviceCaps(int nIndex) const;
    int Escape(int nEscape, int nCount, LPCSTR lpszInData, void* lpOutData);
    // The job's name reaches the spooler cut to its first 31 characters.
    int StartDoc(const DOCINFO* lpDocInfo);
    int StartDoc(LPCSTR lpszDocName);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

protected:
    CGdiDevice* GetDevice() const { return m_pDevice.get(); }

private:
    struct Attributes {
        HGDIOBJ hFont = nullptr;
        HGDIOBJ hPen = nullptr;
        HGDIOBJ hBrush = nullptr;
        HGDIOBJ hBitmap = nullptr;
        LOGFONT lf;
        bool bStockFont = true;
        LOGPEN pen;
        LOGBRUSH brush;
        std::shared_ptr<QImage> pBitmapImage;
        CMapping mapping;
        int nBkMode = 2; // OPAQUE
        COLORREF crBk = 0x00FFFFFF;
        COLORREF crText = 0;
        bool bUtf8Text = false;
        POINT ptCurrent;
        bool bClip = false;
        int nClipLeft = 0, nClipTop = 0, nClipRight = 0, nClipBottom = 0; // device pixels
    };
    class PaintScope;
    struct TextRun;

    void ResetAttributes();
    HGDIOBJ SelectHandle(HGDIOBJ hObject);
    QFont CurrentQFont() const;
    int FontHeight() const;
    void Record(GdiRecord::Kind kind, const RECT& rect, const CString& strText,
                COLORREF color) const;
    RECT ToDevice(int x1, int y1, int x2, int y2) const;
    void DrawRuns(int x, int y, const std::vector<TextRun>& runs, int nWidth) const;
    std::vector<TextRun> LayoutTabbed(LPCSTR lpszString, int nCount, int nTabPositions,
                                      const int* lpnTabStopPositions, int nTabOrigin,
                                      int& nWidth) const;
    int DrawTextLines(const CString& strText, RECT* lpRect, UINT nFormat);
    BOOL Transfer(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight, DWORD dwRop);
    void FillDeviceRect(const RECT& rect, const LOGBRUSH& brush, DWORD dwRop);

    std::unique_ptr<CGdiDevice> m_pDevice;
    Attributes m_attr;
    std::vector<Attributes> m_savedAttrs;
};
