/*
 * Puts up the welcome page with picture buttons. OK destroys this window before making the path
 * dialog, which gets the main window as parent, while Cancel only calls CNotCompleteDlg. The
 * object must come from new, since PostNcDestroy deletes it.
 */
#include "setup/WelcomeDlg.h"

#include "platform/framework/WinApp.h"
#include "setup/NotCompleteDlg.h"
#include "setup/SetupIds.h"
#include "setup/SetupPathDlg.h"

#include <new>

CWelcomeDlg::CWelcomeDlg() : CDialog(IDD_WELCOME) {}

BOOL CWelcomeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    // Each button needs its bitmaps loaded before SizeToContent, which takes the size from them.
    m_btnOK.LoadBitmaps(IDB_OK_UP, IDB_OK_DOWN, IDB_OK_FOCUS);
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnOK.SizeToContent();
    m_btnCancel.LoadBitmaps(IDB_CANCEL_UP, IDB_CANCEL_DOWN, IDB_CANCEL_FOCUS);
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_btnCancel.SizeToContent();
    return TRUE;
}

// The dialog object goes with its window, so nothing of it is used after
// DestroyWindow.
void CWelcomeDlg::OnOK() {
    DestroyWindow();
    if (CSetupPathDlg* pDlg = new (std::nothrow) CSetupPathDlg)
        pDlg->Create(IDD_SETUPPATH, AfxGetMainWnd());
}

void CWelcomeDlg::OnCancel() {
    CNotCompleteDlg::Show();
}

void CWelcomeDlg::PostNcDestroy() {
    delete this;
}
