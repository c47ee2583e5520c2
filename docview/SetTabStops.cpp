/*
 * Asks for the tab interval, accepts 1 through 16, and shows OK and Cancel as bitmap buttons.
 */
#include "docview/SetTabStops.h"

#include "resources/ResourceIds.h"

#include "platform/framework/DataExchange.h"

CSetTabStops::CSetTabStops(CWnd* pParent) : CDialog(IDD_SETTABSTOPS, pParent) {}

void CSetTabStops::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TABSTOPS, m_nTabWidth);
    DDV_MinMaxUInt(pDX, m_nTabWidth, 1, 16);
}

BOOL CSetTabStops::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    // Loading comes before SizeToContent, which takes the button's size from the bitmap; the 0
    // stands for no disabled image.
    m_btnOK.LoadBitmaps(IDB_OK, IDB_OK_SEL, IDB_OK_FOCUS, 0);
    m_btnCancel.LoadBitmaps(IDB_CANCEL, IDB_CANCEL_SEL, IDB_CANCEL_FOCUS, 0);
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnOK.SizeToContent();
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_btnCancel.SizeToContent();
    return TRUE;
}
