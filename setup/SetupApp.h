#pragma once
// The installer's application object: it shows the main window and starts
// the chain of dialogs with the welcome.

#include "platform/framework/WinApp.h"

class CSetupApp : public CWinApp {
public:
    CSetupApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

extern CSetupApp theApp;
