#include "platform/framework/DataExchange.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Exception.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"

#include <QLineEdit>

#include <cstdio>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    CWnd* pControl = m_pDlgWnd->GetDlgItem(nIDC);
    m_hWndLastControl = pControl ? pControl->m_hWnd : nullptr;
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWnd = PrepareCtrl(nIDC);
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
    std::string_view text = strText.view().substr(0, 63);
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    size_t nFirstDigit = i;
    DWORD dwValue = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        dwValue = dwValue * 10 + static_cast<DWORD>(text[i] - '0');
        if (dwValue > 0xFFFF)
            return FALSE;
    }
    if (i == nFirstDigit)
        return FALSE;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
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
    if (!AfxParseUInt(strText, value)) {
        AfxMessageBox(AFX_IDP_PARSE_UINT);
        pDX->Fail();
    }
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

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString strMin, strMax, strPrompt;
    strMin.Format("%u", static_cast<unsigned>(minVal));
    strMax.Format("%u", static_cast<unsigned>(maxVal));
    strPrompt.LoadString(AFX_IDP_PARSE_INT_RANGE);
    AfxMessageBox(AfxFormatString(strPrompt, strMin, strMax), MB_OK, AFX_IDP_PARSE_INT_RANGE);
    pDX->Fail();
}
