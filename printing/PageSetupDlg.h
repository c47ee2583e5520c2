#pragma once
// The page setup dialog and the settings it edits: the header and footer
// templates with the source of the time each may show, the four margins and
// the header and footer fonts. One object holds them for the whole run; the
// dialog edits its members in place and printing reads them.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"
#include "platform/gdi/Font.h"
#include "platform/system/CString.h"
#include "platform/system/CTime.h"
#include "platform/system/WinTypes.h"

class CPageSetupDlg : public CDialog {
public:
    CPageSetupDlg();

    // Reads every setting from the profile and takes the values read as the
    // baseline. Called once at start-up, after the view settings.
    void LoadSettings();
    // Writes every setting that differs from its baseline. Called once at exit.
    void SaveSettings();

    // The text printed at the top or the bottom of one page: the template with
    // its page and file codes expanded, then formatted as a time format
    // against the given time. A null file name counts as empty.
    CString FormatHeader(const CTime& time, LPCSTR pszFileName, UINT nPage) const;
    CString FormatFooter(const CTime& time, LPCSTR pszFileName, UINT nPage) const;

    // Replaces the first "&p" by the page number and then the first "&f" by
    // the file name; later occurrences stay as they are.
    static void ExpandCodes(CString& strText, LPCSTR pszFileName, UINT nPage);
    // Replaces the first occurrence of the code, if any.
    static void ReplaceFirst(CString& strText, LPCSTR pszCode, LPCSTR pszReplacement);

    CBitmapButton m_btnOK;
    CBitmapButton m_btnCancel;
    CBitmapButton m_btnHelp;
    CBitmapButton m_btnHeaderFont;
    CBitmapButton m_btnFooterFont;

    // The header and footer fonts for the printer. They hold no font until
    // the dialog first opens and makes them from the records; until then
    // headers and footers print in the font the printer context has.
    CFont m_fontHeader;
    CFont m_fontFooter;

    // The settings, in the order the dialog declares them.
    CString m_strFooter;
    CString m_strHeader;
    INT16 m_nFooterTime;
    INT16 m_nHeaderTime;
    double m_dBottomMargin;
    double m_dLeftMargin;
    double m_dRightMargin;
    double m_dTopMargin;
    // The margins in hundredths of a millimetre, for printing: computed from
    // the inch values at load and when the dialog is confirmed.
    INT16 m_nLeftMargin;
    INT16 m_nTopMargin;
    INT16 m_nRightMargin;
    INT16 m_nBottomMargin;

    // The font records; a height of 0 means that no font was chosen.
    LOGFONT m_lfHeader;
    LOGFONT m_lfFooter;

    // A time source of 0 is File Time; every other value, -1 and values other
    // than 1 read from the profile included, acts as System Time.
    static BOOL IsFileTime(INT16 nTimeSource) { return nTimeSource == 0; }

    // Margins in hundredths of a millimetre from inches: truncated toward
    // zero, of which the low 16 bits are kept.
    static INT16 InchesToHundredths(double dInches);
    // Recomputes the four hundredths fields from the inch fields.
    void ComputeHundredths();

protected:
    BOOL OnInitDialog() override;
    // Footer before header and the bottom margin first; the hundredths
    // follow only when every value was taken.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHelp();
    void OnHeaderFont();
    void OnFooterFont();
    DECLARE_MESSAGE_MAP()

private:
    // The font dialog on the current printer's fonts for one of the two
    // fonts; the record changes only when a new font was made from it.
    void ChooseFont(CFont& font, LOGFONT& lfFont);
    static void CreateFontFrom(CFont& font, const LOGFONT& lfFont);

    // The values as last read from or written to the profile; only
    // SaveSettings looks at them.
    CString m_strFooterLoaded;
    CString m_strHeaderLoaded;
    INT16 m_nFooterTimeLoaded = 0;
    INT16 m_nHeaderTimeLoaded = 0;
    double m_dBottomMarginLoaded = 0.0;
    double m_dLeftMarginLoaded = 0.0;
    double m_dRightMarginLoaded = 0.0;
    double m_dTopMarginLoaded = 0.0;
    LOGFONT m_lfHeaderLoaded;
    LOGFONT m_lfFooterLoaded;

    static CString FormatPageText(const CString& strTemplate, const CTime& time, LPCSTR pszFileName,
                                  UINT nPage);
    static void SaveString(LPCSTR pszKey, const CString& strValue, CString& strLoaded);
    static void SaveInt(LPCSTR pszKey, INT16 nValue, INT16& nLoaded);
    static void SaveMargin(LPCSTR pszKey, double dMargin, double& dLoaded);
};

// The program's one page setup object, defined beside the application object
// and after it, so that it is destroyed before the application.
extern CPageSetupDlg g_dlgPageSetup;
