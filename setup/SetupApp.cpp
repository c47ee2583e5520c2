#include "setup/SetupApp.h"

#include "platform/framework/Ctl3d.h"
#include "setup/SetupIds.h"
#include "setup/SetupResources.h"
#include "setup/SetupWnd.h"
#include "setup/WelcomeDlg.h"

#include <new>

CSetupApp theApp;

// Empty: the application's own command map applies, so Exit closes the main window.
BEGIN_MESSAGE_MAP(CSetupApp, CWinApp)
END_MESSAGE_MAP()

CSetupApp::CSetupApp() : CWinApp("Vellum Setup") {
    RegisterSetupResources();
}

BOOL CSetupApp::InitInstance() {
    Ctl3dRegister(m_hInstance);
    Ctl3dAutoSubclass(m_hInstance);

    m_pMainWnd = new CSetupWnd;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();

    // Without memory for the welcome the chain stops here, and the main
    // window stays until the user closes it.
    if (CWelcomeDlg* pDlg = new (std::nothrow) CWelcomeDlg)
        pDlg->Create(IDD_WELCOME, m_pMainWnd);
    return TRUE;
}

int CSetupApp::ExitInstance() {
    Ctl3dUnregister(m_hInstance);
    return CWinApp::ExitInstance();
}
