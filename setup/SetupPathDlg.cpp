/*
 * Asks for the installation directory, then hands over to the copying notice, which reads it from
 * g_strInstallDir. The object lives on the heap and deletes itself with its window.
 */
#include "setup/SetupPathDlg.h"

#include "platform/framework/DataExchange.h"
#include "platform/framework/WinApp.h"
#include "setup/CopyingDlg.h"
#include "setup/Install.h"
#include "setup/NotCompleteDlg.h"
#include "setup/SetupIds.h"

CSetupPathDlg::CSetupPathDlg() : CDialog(IDD_SETUPPATH), m_strPath("C:\\VELLUM") {}

BOOL CSetupPathDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_btnOK.LoadBitmaps(IDB_OK_UP, IDB_OK_DOWN, IDB_OK_FOCUS);
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnOK.SizeToContent();
    m_btnCancel.LoadBitmaps(IDB_CANCEL_UP, IDB_CANCEL_DOWN, IDB_CANCEL_FOCUS);
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_btnCancel.SizeToContent();
    return TRUE;
}

// Any text is accepted, an empty one too: the directory is used as typed.
void CSetupPathDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PATH, m_strPath);
}

void CSetupPathDlg::OnOK() {
    UpdateData(TRUE);
    // The path is saved before DestroyWindow, which leads to PostNcDestroy and deletes this
    // object; no member may be used after that.
    g_strInstallDir = m_strPath;
    DestroyWindow();
    CCopyingDlg::Start(AfxGetMainWnd());
}

// The base OnCancel is not called, so this dialog stays open beneath the notice.
void CSetupPathDlg::OnCancel() {
    CNotCompleteDlg::Show();
}

void CSetupPathDlg::PostNcDestroy() {
    delete this;
}
