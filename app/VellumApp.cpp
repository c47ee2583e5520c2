/*
 * Starts the editor, opens its first documents and saves its settings at the end. InitApplication
 * builds the templates, the OLE servers and the main window, in an order that later steps depend
 * on, and records in m_bEmbedded whether OLE started the program. InitInstance then acts on the
 * command line unless it did. The menu handlers and the command line share the same helpers for
 * opening files, and ExitInstance writes back what InitApplication loaded.
 */
#include "app/VellumApp.h"

#include "app/AboutDlg.h"
#include "app/ClassIds.h"
#include "app/MainFrame.h"
#include "app/NewFileDlg.h"
#include "docview/PadDoc.h"
#include "docview/PadFrame.h"
#include "docview/PadView.h"
#include "oleserver/InPlaceFrame.h"
#include "printing/PageSetupDlg.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Ctl3d.h"
#include "platform/help/WinHelp.h"
#include "platform/ole/OleInit.h"
#include "platform/system/WindowsDirectory.h"

#include <cstring>

namespace {
constexpr const char szHelpFile[] = "vellum.hlp";
} // namespace

BEGIN_MESSAGE_MAP(CVellumApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_PAGESETUP, OnPageSetup)
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_COMMAND(ID_FILE_SYSTEMFILES, OnSystemFiles)
    ON_COMMAND(ID_HELP_LICENSE, OnHelpLicense)
    ON_COMMAND(ID_FILE_DOSFILES, OnDosFiles)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CVellumApp::CVellumApp() { RegisterVellumResources(); }

CVellumApp::~CVellumApp() = default;

// The three types share one document, frame and view class and differ here only in the resource.
// AddDocTemplate hands the template to the application's list, which owns it; the returned pointer
// is for reference and must not be deleted.
CMultiDocTemplate* CVellumApp::CreatePadTemplate(UINT nIDResource) {
    auto* pTemplate = new CMultiDocTemplate(nIDResource, RUNTIME_CLASS(CPadDoc),
                                            RUNTIME_CLASS(CPadFrame), RUNTIME_CLASS(CPadView));
    pTemplate->SetServerInfo(IDR_SRVR_EMBEDDED, IDR_SRVR_INPLACE, RUNTIME_CLASS(CInPlaceFrame));
    AddDocTemplate(pTemplate);
    return pTemplate;
}

BOOL CVellumApp::InitApplication() {
    if (!AfxOleInit()) {
        AfxMessageBox(IDP_OLE_INIT_FAILED);
        return FALSE;
    }
    Ctl3dRegister(m_hInstance);
    Ctl3dAutoSubclass(m_hInstance);

    LoadShowCmd();

    m_pTextTemplate = CreatePadTemplate(IDR_TEXTTYPE);
    m_pIniTemplate = CreatePadTemplate(IDR_INITYPE);

    // RegisterShellPrintVerb walks the template list, which holds only the text and INI types at
    // this point. Batch files therefore get no print verb; moving the next template above these
    // calls would give them one.
    EnableShellOpen();
    RegisterShellFileTypes();
    RegisterShellPrintVerb();

    m_pBatchTemplate = CreatePadTemplate(IDR_BATCHTYPE);

    // Each server needs its class identifier and template before UpdateRegistry and RegisterAll
    // are called below.
    m_serverText.ConnectTemplate(clsidTextFile, m_pTextTemplate, FALSE);
    m_serverIni.ConnectTemplate(clsidIniFile, m_pIniTemplate, FALSE);
    m_serverBatch.ConnectTemplate(clsidBatchFile, m_pBatchTemplate, FALSE);

    auto* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                               nullptr))
        return FALSE;
    m_pMainWnd = pMainFrame;
    // The local keeps the show command for RestoreWindowPlacement, while code that runs in between
    // finds 0 in m_nCmdShow.
    int nCmdShow = m_nCmdShow;
    m_nCmdShow = 0;

    m_serverText.UpdateRegistry(OAT_INPLACE_SERVER);
    m_serverIni.UpdateRegistry(OAT_INPLACE_SERVER);
    m_serverBatch.UpdateRegistry(OAT_INPLACE_SERVER);

    // This second pass runs with the batch template in the list, which the first one did not have.
    RegisterShellFileTypes();

    m_bEmbedded = RunEmbedded();

    pMainFrame->RestoreWindowPlacement(static_cast<UINT>(nCmdShow));
    pMainFrame->UpdateWindow();
    pMainFrame->DragAcceptFiles(TRUE);

    // Settings are read before InitInstance opens the first document, so its view starts with them
    // loaded.
    LoadStdProfileSettings();
    CPadView::LoadSettings();
    g_dlgPageSetup.LoadSettings();

    // From here OLE can ask for new objects, so the templates, main window and settings have to be
    // ready first.
    COleObjectFactory::RegisterAll();

    pMainFrame->UpdateWindow();
    return TRUE;
}

BOOL CVellumApp::InitInstance() {
    // When started for embedding, the container supplies the document, so no file or empty text is
    // opened here.
    if (!m_bEmbedded)
        RunCommandLine();
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

// The options are the first three characters as typed; anything else is
// one file name, blanks included.
void CVellumApp::RunCommandLine() {
    // Longer options are tested before their prefixes: "/NI" would otherwise be caught by "/N" and
    // show the New dialog. Case counts, so "/ni" is taken as a file name, and characters after a
    // match are ignored.
    const char* pszCmdLine = m_lpCmdLine;
    if (pszCmdLine[0] == '\0')
        m_pTextTemplate->OpenDocumentFile(nullptr);
    else if (std::strncmp(pszCmdLine, "/NI", 3) == 0)
        m_pIniTemplate->OpenDocumentFile(nullptr);
    else if (std::strncmp(pszCmdLine, "/NB", 3) == 0)
        m_pBatchTemplate->OpenDocumentFile(nullptr);
    else if (std::strncmp(pszCmdLine, "/NO", 3) == 0)
        ; // the main window alone
    else if (std::strncmp(pszCmdLine, "/N", 2) == 0)
        OnFileNew();
    else if (std::strncmp(pszCmdLine, "/SW", 3) == 0)
        OpenSystemFiles();
    else if (std::strncmp(pszCmdLine, "/SD", 3) == 0)
        OnDosFiles();
    else if (std::strncmp(pszCmdLine, "/S", 2) == 0) {
        OpenSystemFiles();
        OnDosFiles();
    } else
        OpenDocumentFile(pszCmdLine);
}

// The page setup object is a global and still exists here; its settings are saved before the base
// class finishes the exit and supplies the exit code.
int CVellumApp::ExitInstance() {
    Ctl3dUnregister(m_hInstance);
    g_dlgPageSetup.SaveSettings();
    CPadView::SaveSettings();
    SaveShowCmd();
    return CWinApp::ExitInstance();
}

// The dialog's buttons create the document while it is open; its result
// says nothing more.
void CVellumApp::OnFileNew() {
    CNewFileDlg dlg;
    dlg.DoModal();
}

void CVellumApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

// The help file is named without a directory: finding it is the help program's affair.
void CVellumApp::OnHelpContents() { WinHelp(m_pMainWnd->GetSafeHwnd(), szHelpFile, HELP_INDEX, 0); }

void CVellumApp::OnHelpLicense() {
    WinHelp(m_pMainWnd->GetSafeHwnd(), szHelpFile, HELP_CONTEXT, HELP_CONTEXT_LICENSE);
}

void CVellumApp::OnSystemFiles() { OpenSystemFiles(); }

int CVellumApp::OpenSystemFiles() {
    // The directory is cut to 255 characters before the names are added, so the longer path has at
    // most 255 + 11 = 266. The 0 returned does not tell whether either file opened.
    CString strWindowsDir = GetWindowsDirectory().Left(255);
    CString strWinIni = strWindowsDir + "\\win.ini";
    CString strSystemIni = strWindowsDir + "\\system.ini";
    OpenDocumentFile(strWinIni);
    OpenDocumentFile(strSystemIni);
    return 0;
}

void CVellumApp::OnDosFiles() {
    OpenDocumentFile("C:\\CONFIG.SYS");
    OpenDocumentFile("C:\\AUTOEXEC.BAT");
}

// The dialog edits the settings in place, so its result has no use here.
void CVellumApp::OnPageSetup() {
    g_dlgPageSetup.DoModal();
}

// The program's global objects, in this order so that the page setup object
// is destroyed first, then the application.
CVellumApp theApp;
// Being defined after theApp, it is also constructed after it, so the CVellumApp constructor must
// not use it.
CPageSetupDlg g_dlgPageSetup;
