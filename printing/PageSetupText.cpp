// The header and footer text of one page, and the margins in the units
// printing uses.

#include "printing/PageSetupDlg.h"

#include <cmath>

CString CPageSetupDlg::FormatHeader(const CTime& time, LPCSTR pszFileName, UINT nPage) const {
    return FormatPageText(m_strHeader, time, pszFileName, nPage);
}

CString CPageSetupDlg::FormatFooter(const CTime& time, LPCSTR pszFileName, UINT nPage) const {
    return FormatPageText(m_strFooter, time, pszFileName, nPage);
}

// The codes are expanded before the time is formatted, so a % that comes in
// with the file name is read as a time conversion.
CString CPageSetupDlg::FormatPageText(const CString& strTemplate, const CTime& time,
                                      LPCSTR pszFileName, UINT nPage) {
    CString strText = strTemplate;
    ExpandCodes(strText, pszFileName, nPage);
    return time.Format(strText);
}

// The page number is written unsigned, so that a job of more than 32767
// pages does not print negative page numbers.
void CPageSetupDlg::ExpandCodes(CString& strText, LPCSTR pszFileName, UINT nPage) {
    CString strPage;
    strPage.Format("%u", unsigned{nPage});
    ReplaceFirst(strText, "&p", strPage);
    ReplaceFirst(strText, "&f", pszFileName != nullptr ? pszFileName : "");
}

void CPageSetupDlg::ReplaceFirst(CString& strText, LPCSTR pszCode, LPCSTR pszReplacement) {
    int nIndex = strText.Find(pszCode);
    if (nIndex < 0)
        return;
    int nCodeLength = CString(pszCode).GetLength();
    strText = strText.Left(nIndex) + pszReplacement + strText.Mid(nIndex + nCodeLength);
}

// The product is reduced modulo 65536 in floating point, so that any margin,
// however large and even infinite or not a number, gives a defined result:
// the low 16 bits of the truncated value, or 0 when it has none.
INT16 CPageSetupDlg::InchesToHundredths(double dInches) {
    double dHundredths = std::trunc(dInches * 2540.0);
    if (!std::isfinite(dHundredths))
        return 0;
    double dLow = std::fmod(dHundredths, 65536.0);
    return static_cast<INT16>(static_cast<WORD>(static_cast<LONG>(dLow)));
}

void CPageSetupDlg::ComputeHundredths() {
    m_nLeftMargin = InchesToHundredths(m_dLeftMargin);
    m_nRightMargin = InchesToHundredths(m_dRightMargin);
    m_nTopMargin = InchesToHundredths(m_dTopMargin);
    m_nBottomMargin = InchesToHundredths(m_dBottomMargin);
}
