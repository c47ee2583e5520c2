#pragma once
// The application object: start-up and exit, the profile, the document
// types, opening files by name, the recent-file list and the application's
// own commands.

#include "platform/framework/CmdTarget.h"
#include "platform/framework/Position.h"
#include "platform/system/CString.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;
class CDocument;
class CDocTemplate;
class CRecentFileList;
class CDC;
class CPrintDialog;
struct PRINTDLG;

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Names: the title, the module name (upper case) and the profile file (module + ".INI").
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszExeName = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    HINSTANCE m_hInstance = nullptr;
    // The command line without the program name; RunEmbedded edits it in place.
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = 1;
    CWnd* m_pMainWnd = nullptr;

    // Copies the command line into the application's own buffer.
    void SetCommandLine(LPCSTR lpszCmdLine);
    // Sets the module name and derives the profile name from it.
    void SetExeName(LPCSTR lpszExeName);

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    // The message loop; returns the exit code. The idle updates run each
    // time the queue has emptied after input.
    virtual int Run();
    // Idle work, called with 0, 1, ... while it returns TRUE: at 0 the
    // windows' bars are brought up to date.
    virtual BOOL OnIdle(LONG lCount);
    // TRUE while the message loop runs.
    BOOL IsRunning() const { return m_bRunning; }
    // Saves the recent-file list and the preview page count; the exit code.
    virtual int ExitInstance();
    // One command of the shell's execute conversation.
    virtual BOOL OnDDECommand(LPSTR lpszCommand);

    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);

    // Reads the recent-file list (nMaxMRU entries) and "PreviewPages".
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // Opens a file by name: an open document of that full path is activated,
    // else the type is chosen by extension (the first type when none matches).
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // The application's message box; the title is the application title.
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    // The framework's file-name dialog for open (bOpenFileDialog) or save as.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);

    // TRUE when the command line holds "/Embedding" or "-Embedding"; the option is removed.
    BOOL RunEmbedded();
    // The main window answers the shell's execute conversation from now on.
    void EnableShellOpen();
    // Writes the open verb of every document type in the list.
    void RegisterShellFileTypes();

    CRecentFileList* m_pRecentFileList = nullptr;
    UINT m_nNumPreviewPages = 0;

    // The current printer (Print Setup's choice, else the system's default)
    // in the record; FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // A context for the current printer; FALSE when there is no printer or
    // its context cannot be made.
    BOOL CreatePrinterDC(CDC& dc);
    // Runs a print dialog on the current printer; its choice becomes current.
    virtual int DoPrintDialog(CPrintDialog* pPD);

    // The document types, in the order they were added.
    const std::vector<CDocTemplate*>& GetTemplates() const { return m_templateList; }

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    void SaveStdProfileSettings();

    std::vector<CDocTemplate*> m_templateList;
    BOOL m_bShellOpenEnabled = FALSE;

private:
    BOOL m_bRunning = FALSE;
    std::string m_strCmdLineBuffer;
    std::string m_strExeName;
    std::string m_strProfileName;
    std::string m_strAppName;
    std::unique_ptr<CRecentFileList> m_recentFileList;
};

CWinApp* AfxGetApp();
LPCSTR AfxGetAppName();
CWnd* AfxGetMainWnd();

// A message box with the application title; the result is IDOK, IDCANCEL, IDYES or IDNO.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The same with the text of the string table entry.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));
