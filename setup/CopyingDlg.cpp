#include "setup/CopyingDlg.h"

#include "platform/framework/WinApp.h"
#include "platform/system/WindowsDirectory.h"
#include "setup/Install.h"
#include "setup/SetupCompleteDlg.h"
#include "setup/SetupIds.h"

#include <new>

CCopyingDlg::CCopyingDlg() : CDialog(IDD_COPYING) {}

void CCopyingDlg::Start(CWnd* pParentWnd) {
    CCopyingDlg dlg;
    dlg.Create(IDD_COPYING, pParentWnd);
}

BOOL CCopyingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    ShowWindow(SW_SHOW);
    UpdateWindow();

    Install();

    DestroyWindow();
    if (CSetupCompleteDlg* pDlg = new (std::nothrow) CSetupCompleteDlg)
        pDlg->Create(IDD_SETUPCOMPLETE, AfxGetMainWnd());
    return TRUE;
}

// A directory that exists already, or whose parent is missing, is not made;
// the files that cannot go there are skipped. The libraries go to the
// Windows directory's SYSTEM folder, made here when the Windows directory
// is new, as the system folder of an installed system always exists.
void CCopyingDlg::Install() {
    MakeOneDirectory(g_strInstallDir);
    InstallPair(IDS_FILE_PROGRAM, g_strInstallDir);
    InstallPair(IDS_FILE_HELP, g_strInstallDir);
    InstallPair(IDS_FILE_VIEWER, g_strInstallDir);

    const CString strSystemDir = GetWindowsDirectory() + "\\SYSTEM";
    MakeOneDirectory(strSystemDir);
    InstallPair(IDS_FILE_CTL3D, strSystemDir);
    InstallPair(IDS_FILE_OLEUI, strSystemDir);
}
