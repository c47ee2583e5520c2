#pragma once
// The data exchange between a dialog's members and its controls. Loading
// (m_bSaveAndValidate FALSE) fills the controls; saving reads and checks
// them, and on the first value refused tells the user, gives that control
// the focus and stops the exchange (Fail), leaving the dialog open.

#include "platform/framework/WinUser.h"
#include "platform/system/CString.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control of that id, remembered as the one Fail gives the focus to.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last control prepared (an edit field with its text
    // selected) and ends the exchange with a CUserException.
    [[noreturn]] void Fail();

private:
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// An edit field as an unsigned 16-bit number: loading shows it in decimal;
// saving accepts, within the first 63 characters, one decimal number with
// optional blanks or tabs around it and nothing else, from 0 to 65535 (a
// minus sign is refused), else "Please enter an integer." (AFX_IDP_PARSE_UINT).
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
// An edit field as a number: loading shows it with 15 significant digits,
// trailing zeros after the point removed and the point kept ("0.5", "1.");
// saving accepts, within the first 63 characters, one decimal number
// (optional sign, fraction and exponent) with optional blanks or tabs
// around it, a zero only when written from the digit 0, else "Please enter
// a number." (AFX_IDP_PARSE_REAL). There is no range test.
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// A group of radio buttons that starts with nIDC: the position of the
// selected one, or -1 when none is; loading another value selects none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// An edit field as text, whole and unchecked.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// When saving, a value outside minVal..maxVal gets "Please enter an
// integer between %1 and %2." (AFX_IDP_PARSE_INT_RANGE) and fails.
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);

// The unsigned number rule on its own: TRUE with the value when the text is
// accepted.
BOOL AfxParseUInt(const CString& strText, UINT& value);
BOOL AfxParseReal(const CString& strText, double& value);
// A number as the loading exchange shows it.
CString AfxFormatReal(double value);
