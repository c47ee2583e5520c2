/*
 * Shows the closing notice, swapping its text when files were left out.
 */
#include "setup/SetupCompleteDlg.h"

#include "platform/framework/AfxRes.h"
#include "setup/SetupIds.h"

CSetupCompleteDlg::CSetupCompleteDlg(BOOL bAllInstalled)
    : CDialog(IDD_SETUPCOMPLETE), m_bAllInstalled(bAllInstalled) {}

// The template's text claims full success, so it is replaced only after failures.
BOOL CSetupCompleteDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_btnExit.LoadBitmaps(IDB_EXIT_UP, IDB_EXIT_DOWN, IDB_EXIT_FOCUS);
    m_btnExit.SubclassDlgItem(ID_APP_EXIT, this);
    m_btnExit.SizeToContent();
    if (!m_bAllInstalled) {
        CString strText;
        strText.LoadString(IDS_NOT_ALL_INSTALLED);
        SetDlgItemText(IDC_COMPLETE_TEXT, strText);
    }
    return TRUE;
}

// The installation is done: only Exit (or closing the window) goes on.
void CSetupCompleteDlg::OnOK() {}

// The dialog frees itself with its window, so it must be created with new.
void CSetupCompleteDlg::PostNcDestroy() {
    delete this;
}
