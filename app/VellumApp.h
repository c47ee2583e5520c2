#pragma once
// The application object: set-up, command line and exit.

#include "platform/framework/MultiDocTemplate.h"
#include "platform/framework/WinApp.h"
#include "platform/ole/OleTemplateServer.h"

class CVellumApp : public CWinApp {
public:
    CVellumApp();
    ~CVellumApp() override;

    BOOL InitApplication() override;
    BOOL InitInstance() override;
    int ExitInstance() override;

    // Registers the print verb of every type in the template list.
    void RegisterShellPrintVerb();
    // Carries out the shell's open or print command; other texts are ignored.
    BOOL OnDDECommand(LPSTR lpszCommand) override;

    // Opens WIN.INI and SYSTEM.INI from the Windows directory; returns 0.
    int OpenSystemFiles();

    CMultiDocTemplate* m_pTextTemplate = nullptr;
    CMultiDocTemplate* m_pIniTemplate = nullptr;
    CMultiDocTemplate* m_pBatchTemplate = nullptr;
    BOOL m_bEmbedded = FALSE;
    COleTemplateServer m_serverText;
    COleTemplateServer m_serverIni;
    COleTemplateServer m_serverBatch;

protected:
    void OnAppAbout();
    void OnHelpContents();
    void OnHelpLicense();
    void OnFileNew();
    void OnSystemFiles();
    void OnDosFiles();
    void OnPageSetup();

    DECLARE_MESSAGE_MAP()

private:
    CMultiDocTemplate* CreatePadTemplate(UINT nIDResource);
    void ShowForShell();
    void RunCommandLine();
};

extern CVellumApp theApp;
