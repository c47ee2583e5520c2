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

    const CString strFailures = Install();
    // The user learns which files are missing, and why, before the chain
    // goes on to a completion notice that then says so too.
    if (!strFailures.IsEmpty()) {
        CString strNotice;
        strNotice.LoadString(IDS_NOT_INSTALLED);
        AfxMessageBox(AfxFormatString(strNotice, strFailures), MB_OK | MB_ICONEXCLAMATION);
    }

    DestroyWindow();
    if (CSetupCompleteDlg* pDlg = new (std::nothrow) CSetupCompleteDlg(strFailures.IsEmpty()))
        pDlg->Create(IDD_SETUPCOMPLETE, AfxGetMainWnd());
    return TRUE;
}

// A directory that exists already, or whose parent is missing, is not made;
// the files that cannot go there are skipped. The libraries go to the
// Windows directory's SYSTEM folder, made here when the Windows directory
// is new, as the system folder of an installed system always exists.
// Returns a line for each file that was not installed, naming it and why.
CString CCopyingDlg::Install() {
    CString strFailures;
    MakeOneDirectory(g_strInstallDir);
    InstallPair(IDS_FILE_PROGRAM, g_strInstallDir, &strFailures);
    InstallPair(IDS_FILE_HELP, g_strInstallDir, &strFailures);
    InstallPair(IDS_FILE_VIEWER, g_strInstallDir, &strFailures);

    const CString strSystemDir = GetWindowsDirectory() + "\\SYSTEM";
    MakeOneDirectory(strSystemDir);
    InstallPair(IDS_FILE_CTL3D, strSystemDir, &strFailures);
    InstallPair(IDS_FILE_OLEUI, strSystemDir, &strFailures);
    return strFailures;
}
