/*
 * Moves values between a dialog's members and its controls, one DDX call for each value, in the
 * direction m_bSaveAndValidate gives. Each DDX function first prepares its control, which records
 * the handle that Fail will focus. Numbers go through parsers that write their result only when
 * the whole text is accepted. A refusal shows its message first and then calls Fail, whose
 * exception skips the rest of the exchange; members saved before it keep their new values.
 */
#include "platform/framework/DataExchange.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Exception.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <charconv>
#include <cstdio>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    CWnd* pControl = m_pDlgWnd->GetDlgItem(nIDC);
    // A missing control is recorded as null, replacing the previous one, so that a later Fail does
    // not focus the control of an earlier exchange.
    m_hWndLastControl = pControl ? pControl->m_hWnd : nullptr;
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWnd = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag for controls of other kinds.
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail() {
    if (CWnd* pControl = CWnd::FromHandle(m_hWndLastControl)) {
        pControl->SetFocus();
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl->GetWidget());
            pEdit && m_bEditLastControl)
            pEdit->selectAll();
    }
    AfxThrowUserException();
}

namespace {
bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}
} // namespace

BOOL AfxParseUInt(const CString& strText, UINT& value) {
    // Text past the 63rd character is cut off before the scan, so it neither adds to the number
    // nor causes a refusal.
    std::string_view text = strText.view().substr(0, 63);
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    size_t nFirstDigit = i;
    DWORD dwValue = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        dwValue = dwValue * 10 + static_cast<DWORD>(text[i] - '0');
        // Testing after each digit keeps the product small: at most 65535 goes into the next step,
        // giving 655359 at worst, so the sum cannot wrap. "65536" is refused at its last digit,
        // 6553 * 10 + 6.
        if (dwValue > 0xFFFF)
            return FALSE;
    }
    // No digit was read: the text is empty, blank, or starts with a sign or another character.
    if (i == nFirstDigit)
        return FALSE;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    // Something follows the number: "12 3" stops at the 3.
    if (i != text.size())
        return FALSE;
    value = static_cast<UINT>(dwValue);
    return TRUE;
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    CWnd* pControl = CWnd::FromHandle(hWndCtrl);
    if (!pControl)
        return;
    if (!pDX->m_bSaveAndValidate) {
        CString strText;
        strText.Format("%u", static_cast<unsigned>(value));
        pControl->SetWindowText(strText);
        return;
    }
    CString strText;
    pControl->GetWindowText(strText);
    // On a refusal the member keeps its old value.
    if (!AfxParseUInt(strText, value)) {
        AfxMessageBox(AFX_IDP_PARSE_UINT);
        pDX->Fail();
    }
}

namespace {
size_t SkipDigits(std::string_view text, size_t i) {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    return i;
}
} // namespace

// Marks out the number by hand, then converts exactly that stretch. The zero rule looks at the
// first character after the blanks: "0.0" is accepted, while "-0" and ".0" are refused.
BOOL AfxParseReal(const CString& strText, double& value) {
    std::string_view text = strText.view().substr(0, 63);
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    size_t nStart = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t nIntEnd = SkipDigits(text, i);
    size_t nEnd = nIntEnd;
    size_t nDigits = nIntEnd - i;
    if (nEnd < text.size() && text[nEnd] == '.') {
        size_t nFracEnd = SkipDigits(text, nEnd + 1);
        // Digits on both sides of the point count together, so "5." and ".5" pass and a lone "."
        // does not.
        nDigits += nFracEnd - (nEnd + 1);
        nEnd = nFracEnd;
    }
    if (nDigits == 0)
        return FALSE;
    if (nEnd < text.size() && (text[nEnd] == 'e' || text[nEnd] == 'E')) {
        size_t j = nEnd + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        size_t nExpEnd = SkipDigits(text, j);
        // An exponent belongs to the number only if it has a digit. In "1e" the end stays before
        // the e, and the test for trailing text then refuses it.
        if (nExpEnd > j)
            nEnd = nExpEnd;
    }
    size_t nAfter = nEnd;
    while (nAfter < text.size() && IsBlank(text[nAfter]))
        ++nAfter;
    if (nAfter != text.size())
        return FALSE;
    // The conversion is the same in every locale; a leading '+' is the reader's.
    size_t nFrom = text[nStart] == '+' ? nStart + 1 : nStart;
    double dValue = 0;
    auto [ptr, ec] = std::from_chars(text.data() + nFrom, text.data() + nEnd, dValue);
    // A number beyond the range of a double, such as "1e999", is refused here.
    if (ec != std::errc() || ptr != text.data() + nEnd)
        return FALSE;
    // A zero is only a zero when it is written as one.
    if (dValue == 0 && text[nStart] != '0')
        return FALSE;
    value = dValue;
    return TRUE;
}

CString AfxFormatReal(double value) {
    char szBuffer[64];
    // The # flag keeps the point and the trailing zeros: 0.5 becomes "0.500000000000000" and 1
    // becomes "1.00000000000000", which the trimming below turns into "0.5" and "1.".
    std::snprintf(szBuffer, sizeof szBuffer, "%#.15g", value);
    std::string text = szBuffer;
    // The exponent is split off so that its own zeros survive the trimming: 1e20 gives "1." and
    // "e+20", joined again as "1.e+20".
    size_t nExponent = text.find_first_of("eE");
    std::string mantissa = text.substr(0, nExponent);
    std::string exponent = nExponent == std::string::npos ? "" : text.substr(nExponent);
    if (mantissa.find('.') != std::string::npos)
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
    return CString(mantissa + exponent);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    CWnd* pControl = CWnd::FromHandle(hWndCtrl);
    if (!pControl)
        return;
    if (!pDX->m_bSaveAndValidate) {
        pControl->SetWindowText(AfxFormatReal(value));
        return;
    }
    CString strText;
    pControl->GetWindowText(strText);
    if (!AfxParseReal(strText, value)) {
        AfxMessageBox(AFX_IDP_PARSE_REAL);
        pDX->Fail();
    }
}

// The radio buttons of a group are the buttons of the group the dialog
// made for it, in template order.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* pFirst = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    auto* pButton = pFirst ? qobject_cast<QAbstractButton*>(pFirst->GetWidget()) : nullptr;
    // Without a button of that id the member stays as it was, in either direction.
    if (!pButton)
        return;
    // A button outside any group counts as a group of one, at position 0.
    QList<QAbstractButton*> buttons =
        pButton->group() ? pButton->group()->buttons() : QList<QAbstractButton*>{pButton};
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                value = static_cast<int>(i);
        return;
    }
    // An exclusive group refuses to have none selected unless told otherwise.
    QButtonGroup* pGroup = pButton->group();
    bool bExclusive = pGroup && pGroup->exclusive();
    if (pGroup)
        pGroup->setExclusive(false);
    // With three buttons and value 1 this sets off, on, off; -1 or a position past the end matches
    // no button and clears them all. setChecked does not emit clicked, so loading sends the dialog
    // no BN_CLICKED.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == value);
    if (pGroup)
        pGroup->setExclusive(bExclusive);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    CWnd* pControl = CWnd::FromHandle(hWndCtrl);
    if (!pControl)
        return;
    if (pDX->m_bSaveAndValidate)
        pControl->GetWindowText(value);
    else
        pControl->SetWindowText(value);
}

// Must come right after the DDX call for the same value, because Fail focuses the control prepared
// last.
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    // Loading is not checked, so a member outside the range is shown without a message.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString strMin, strMax, strPrompt;
    strMin.Format("%u", static_cast<unsigned>(minVal));
    strMax.Format("%u", static_cast<unsigned>(maxVal));
    strPrompt.LoadString(AFX_IDP_PARSE_INT_RANGE);
    AfxMessageBox(AfxFormatString(strPrompt, strMin, strMax), MB_OK, AFX_IDP_PARSE_INT_RANGE);
    pDX->Fail();
}
