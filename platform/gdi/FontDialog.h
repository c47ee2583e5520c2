#pragma once
// The standard font dialog. It shows the installed fonts (with
// CF_PRINTERFONTS only those that scale, since every printer here prints
// the system's outline fonts), sizes in points, and the effects when
// CF_EFFECTS is set. The record it starts from (CF_INITTOLOGFONTSTRUCT) and
// the one it returns in m_lf have their heights in screen pixels, negative
// for the character height; a caller working for a printer scales the
// record to the printer's resolution itself.

#include "platform/gdi/WinGdi.h"
#include "platform/system/CString.h"

class CDC;
class CWnd;
class QWidget;

enum : DWORD {
    CF_SCREENFONTS = 0x00000001,
    CF_PRINTERFONTS = 0x00000002,
    CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS,
    CF_SHOWHELP = 0x00000004,
    CF_INITTOLOGFONTSTRUCT = 0x00000040,
    CF_EFFECTS = 0x00000100,
    CF_FORCEFONTEXIST = 0x00010000,
};

struct CHOOSEFONT {
    DWORD lStructSize = sizeof(CHOOSEFONT);
    HDC hDC = nullptr; // the printer's context with CF_PRINTERFONTS
    LOGFONT* lpLogFont = nullptr;
    INT16 iPointSize = 0; // tenths of a point, set when the dialog ends
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
};

class CFontDialog {
public:
    CFontDialog(LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    virtual ~CFontDialog() = default;

    // IDOK with the chosen font in m_lf, or IDCANCEL.
    virtual int DoModal();

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

    void GetCurrentFont(LOGFONT* lplf) const;
    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }

    // The framework tells the dialog how to find a window's widget, so that
    // the dialog opens over its owner.
    static void SetParentResolver(QWidget* (*pfnResolve)(CWnd* pWnd));

private:
    int RunQtDialog();
    CWnd* m_pParentWnd;
};
