/*
 * Runs the not-complete notice as a modal dialog on the stack, with bitmap buttons for Exit and
 * Cancel.
 */
#include "setup/NotCompleteDlg.h"

#include "platform/framework/AfxRes.h"
#include "setup/SetupIds.h"

CNotCompleteDlg::CNotCompleteDlg() : CDialog(IDD_NOTCOMPLETE) {}

void CNotCompleteDlg::Show() {
    CNotCompleteDlg dlg;
    dlg.DoModal();
}

BOOL CNotCompleteDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    // The arguments go up, down, focus, though the Exit ids number focus (120) before down (121).
    m_btnExit.LoadBitmaps(IDB_EXIT_UP, IDB_EXIT_DOWN, IDB_EXIT_FOCUS);
    m_btnExit.SubclassDlgItem(ID_APP_EXIT, this);
    m_btnExit.SizeToContent();
    m_btnCancel.LoadBitmaps(IDB_CANCEL_UP, IDB_CANCEL_DOWN, IDB_CANCEL_FOCUS);
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_btnCancel.SizeToContent();
    return TRUE;
}
