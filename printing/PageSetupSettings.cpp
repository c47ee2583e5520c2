// The page setup settings in the profile: read once at start-up, written
// back at exit where they differ from what was read.

#include "docview/FontSetting.h"
#include "printing/PageSetupDlg.h"

#include "platform/framework/WinApp.h"
#include "platform/system/NumberText.h"

namespace {
// The section and key names are shared by LoadSettings and SaveSettings. Changing one leaves the
// value stored under the old name unread, and the default takes its place.
const char szPageSetup[] = "PageSetup";
const char szHeader[] = "Header";
const char szFooter[] = "Footer";
const char szHeaderTime[] = "HeaderTime";
const char szFooterTime[] = "FooterTime";
const char szLeftMargin[] = "Left Margin";
const char szRightMargin[] = "Right Margin";
const char szTopMargin[] = "Top Margin";
const char szBottomMargin[] = "Bottom Margin";
const char szHeaderFont[] = "Header Font";
const char szFooterFont[] = "Footer Font";

// The default is passed as text, so it goes through the same conversion as a stored margin.
double ReadMargin(LPCSTR pszKey, LPCSTR pszDefault) {
    return TextToDouble(AfxGetApp()->GetProfileString(szPageSetup, pszKey, pszDefault));
}
} // namespace

// The order matters: the values are read first, then copied as baselines, and the hundredths are
// computed from the inch fields.
void CPageSetupDlg::LoadSettings() {
    CWinApp* pApp = AfxGetApp();
    m_strHeader = pApp->GetProfileString(szPageSetup, szHeader, "File: &f");
    m_strFooter = pApp->GetProfileString(szPageSetup, szFooter, "Page: &p");
    // The cast keeps 16 bits, so a stored 65535 becomes -1 and acts as System Time. A missing key
    // gives 0, File Time.
    m_nHeaderTime = static_cast<INT16>(pApp->GetProfileInt(szPageSetup, szHeaderTime, 0));
    m_nFooterTime = static_cast<INT16>(pApp->GetProfileInt(szPageSetup, szFooterTime, 0));
    m_dLeftMargin = ReadMargin(szLeftMargin, "0.5");
    m_dRightMargin = ReadMargin(szRightMargin, "0.5");
    m_dTopMargin = ReadMargin(szTopMargin, "1.0");
    m_dBottomMargin = ReadMargin(szBottomMargin, "1.0");

    // Defaults become baselines too, so a setting that was missing and is never edited is not
    // written at exit.
    m_strHeaderLoaded = m_strHeader;
    m_strFooterLoaded = m_strFooter;
    m_nHeaderTimeLoaded = m_nHeaderTime;
    m_nFooterTimeLoaded = m_nFooterTime;
    m_dLeftMarginLoaded = m_dLeftMargin;
    m_dRightMarginLoaded = m_dRightMargin;
    m_dTopMarginLoaded = m_dTopMargin;
    m_dBottomMarginLoaded = m_dBottomMargin;

    // The default 0.5 inch becomes 1270 and 1.0 inch becomes 2540. These fields have no baselines
    // because they are derived again at each load.
    ComputeHundredths();

    ReadFontSetting(szHeaderFont, m_lfHeader);
    m_lfHeaderLoaded = m_lfHeader;
    ReadFontSetting(szFooterFont, m_lfFooter);
    m_lfFooterLoaded = m_lfFooter;
}

// LoadSettings must have run before this: the constructor sets both time sources to -1 while their
// baselines start at 0, so both would be written as -1.
void CPageSetupDlg::SaveSettings() {
    SaveString(szHeader, m_strHeader, m_strHeaderLoaded);
    SaveString(szFooter, m_strFooter, m_strFooterLoaded);
    SaveInt(szHeaderTime, m_nHeaderTime, m_nHeaderTimeLoaded);
    SaveInt(szFooterTime, m_nFooterTime, m_nFooterTimeLoaded);
    SaveMargin(szLeftMargin, m_dLeftMargin, m_dLeftMarginLoaded);
    SaveMargin(szRightMargin, m_dRightMargin, m_dRightMarginLoaded);
    SaveMargin(szTopMargin, m_dTopMargin, m_dTopMarginLoaded);
    SaveMargin(szBottomMargin, m_dBottomMargin, m_dBottomMarginLoaded);
    WriteFontSetting(szHeaderFont, m_lfHeader, m_lfHeaderLoaded);
    WriteFontSetting(szFooterFont, m_lfFooter, m_lfFooterLoaded);
}

// Each value is written only when it differs from the one last read or
// written, which it then becomes. Templates compare with regard to case.
void CPageSetupDlg::SaveString(LPCSTR pszKey, const CString& strValue, CString& strLoaded) {
    if (strValue == strLoaded)
        return;
    AfxGetApp()->WriteProfileString(szPageSetup, pszKey, strValue);
    strLoaded = strValue;
}

void CPageSetupDlg::SaveInt(LPCSTR pszKey, INT16 nValue, INT16& nLoaded) {
    if (nValue == nLoaded)
        return;
    AfxGetApp()->WriteProfileInt(szPageSetup, pszKey, nValue);
    nLoaded = nValue;
}

// Margins compare exactly, as the doubles they are.
void CPageSetupDlg::SaveMargin(LPCSTR pszKey, double dMargin, double& dLoaded) {
    // Only the numbers are compared, so a margin stored as "0.50" and left at 0.5 keeps its text
    // in the profile.
    if (dMargin == dLoaded)
        return;
    // The margin is stored in inches as text, the form ReadMargin converts back.
    AfxGetApp()->WriteProfileString(szPageSetup, pszKey, DoubleToText(dMargin));
    dLoaded = dMargin;
}
