#include "platform/framework/WinApp.h"

#include "platform/dde/ShellOpen.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/FileDialog.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/IdleTrigger.h"
#include "platform/framework/MessageBox.h"
#include "platform/framework/RecentFileList.h"
#include "platform/framework/RecoveryFiles.h"
#include "platform/framework/SessionEnd.h"
#include "platform/framework/View.h"
#include "platform/ole/OleInit.h"
#include "platform/system/DosPath.h"
#include "platform/system/ModuleFileName.h"
#include "platform/system/PrivateProfile.h"
#include "platform/system/RegistrationDatabase.h"
#include "platform/system/StringTable.h"

#include <QApplication>

#include <cstring>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {
CWinApp* g_pApp = nullptr;
constexpr char kRecentFileSection[] = "Recent File List";
constexpr char kRecentFileEntry[] = "File%d";
constexpr char kSettingsSection[] = "Settings";
constexpr char kPreviewPagesEntry[] = "PreviewPages";
} // namespace

CWinApp* AfxGetApp() {
    return g_pApp;
}
// The application's title: the name it was given, else the framework's
// title string of the program's string table.
LPCSTR AfxGetAppName() {
    if (g_pApp && g_pApp->m_pszAppName)
        return g_pApp->m_pszAppName;
    const char* pszTitle = AfxFindString(AFX_IDS_APP_TITLE);
    return pszTitle ? pszTitle : "";
}
CWnd* AfxGetMainWnd() {
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

CWinApp::CWinApp(LPCSTR lpszAppName) {
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName.c_str();
    }
    SetCommandLine("");
    g_pApp = this;
}

CWinApp::~CWinApp() {
    // The channel's handler calls this object, so the channel goes first.
    if (m_bShellOpenEnabled)
        AfxDdeDisableShellOpen();
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::SetCommandLine(LPCSTR lpszCmdLine) {
    m_strCmdLineBuffer = lpszCmdLine ? lpszCmdLine : "";
    m_lpCmdLine = m_strCmdLineBuffer.data();
}

void CWinApp::SetExeName(LPCSTR lpszExeName) {
    m_strExeName = lpszExeName;
    m_pszExeName = m_strExeName.c_str();
    m_strProfileName = m_strExeName + ".INI";
    m_pszProfileName = m_strProfileName.c_str();
}

BOOL CWinApp::InitApplication() {
    return TRUE;
}
BOOL CWinApp::InitInstance() {
    return TRUE;
}

// Text kept when an earlier run was ended is offered first; an ending
// asked for during start-up closes the main window before the loop.
int CWinApp::Run() {
    if (m_pMainWnd && AfxOleGetUserCtrl())
        CRecoveryFiles(this).OfferToRestore();
    CSessionEnd::CloseMainWindowIfEnding();
    if (!m_pMainWnd)
        return 0; // no window to wait for
    CIdleTrigger idle([this] {
        for (LONG lCount = 0; OnIdle(lCount); ++lCount) {
        }
    });
    m_bRunning = TRUE;
    int nExitCode = QApplication::exec();
    m_bRunning = FALSE;
    return nExitCode;
}

// Every top-level window's bars, the in-place frame's as well as the main window's.
BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount != 0)
        return FALSE;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (CWnd* pWnd = CWnd::FromHandle(reinterpret_cast<HWND>(pWidget)))
            pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    return FALSE;
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::OnDDECommand(LPSTR) {
    return FALSE;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    return GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

// Strings come through a buffer of 260 bytes, as they always did.
CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    char szBuffer[260];
    GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "", szBuffer,
                            sizeof szBuffer, m_pszProfileName);
    return CString(szBuffer);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    CString strValue;
    strValue.Format("%d", nValue);
    return WritePrivateProfileString(lpszSection, lpszEntry, strValue, m_pszProfileName);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    return WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU != 0) {
        m_recentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, kRecentFileSection,
                                                             kRecentFileEntry, nMaxMRU);
        m_pRecentFileList = m_recentFileList.get();
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, m_nNumPreviewPages);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    m_templateList.push_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
    return m_templateList.empty() ? nullptr : reinterpret_cast<POSITION>(size_t{1});
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
    size_t nIndex = reinterpret_cast<size_t>(pos) - 1;
    if (!pos || nIndex >= m_templateList.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = nIndex + 1 < m_templateList.size() ? reinterpret_cast<POSITION>(nIndex + 2) : nullptr;
    return m_templateList[nIndex];
}

// Opening by name: an open document of exactly that full path is activated
// and nothing is read; otherwise the first type whose extension matches
// opens it, or the first type of all when none does.
CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName) {
    CString strPathName = AfxFullPath(lpszFileName);
    CDocTemplate* pBestTemplate = nullptr;
    CDocument* pOpenDocument = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (CDocTemplate* pTemplate : m_templateList) {
        CDocument* pDocMatch = nullptr;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(strPathName, pDocMatch);
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
        if (match == CDocTemplate::yesAlreadyOpen) {
            pOpenDocument = pDocMatch;
            break;
        }
    }
    if (pOpenDocument) {
        POSITION pos = pOpenDocument->GetFirstViewPosition();
        if (CView* pView = pOpenDocument->GetNextView(pos))
            if (CFrameWnd* pFrame = pView->GetParentFrame()) {
                pFrame->ActivateFrame(-1);
                if (auto* pAppFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
                    pAppFrame && pAppFrame != pFrame)
                    pAppFrame->ActivateFrame(-1);
            }
        return pOpenDocument;
    }
    if (!pBestTemplate)
        return nullptr;
    return pBestTemplate->OpenDocumentFile(strPathName);
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified() {
    for (CDocTemplate* pTemplate : m_templateList)
        if (!pTemplate->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (CDocTemplate* pTemplate : m_templateList)
        pTemplate->CloseAllDocuments(bEndSession);
}

// A box without an icon gets the usual one: the exclamation mark for OK
// boxes, the question mark for questions.
int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) {
    if ((nType & MB_ICONMASK) == 0) {
        UINT nButtons = nType & MB_TYPEMASK;
        nType |= (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL) ? MB_ICONQUESTION
                                                                      : MB_ICONEXCLAMATION;
    }
    return AfxShowMessageBox(lpszPrompt, AfxGetAppName(), nType);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
    if (CWinApp* pApp = AfxGetApp())
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return AfxShowMessageBox(lpszText, "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString strPrompt;
    strPrompt.LoadString(nIDPrompt);
    return AfxMessageBox(strPrompt, nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}

// The file dialog starts in the active document's folder, or at the root of
// drive C: when no document with a file is active.
CString CWinApp::InitialFolder() const {
    CDocument* pDoc = m_pMainWnd && m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                          ? static_cast<CFrameWnd*>(m_pMainWnd)->GetActiveDocument()
                          : nullptr;
    const CString strPath = pDoc ? ResolveDosPath(pDoc->GetPathName()) : CString();
    const int nSlash = strPath.ReverseFind('/');
    return nSlash > 0 ? strPath.Left(nSlash) : CString("C:\\");
}

// The filter of every type in list order, then all files.
BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                               BOOL bOpenFileDialog, CDocTemplate* pTemplate) {
    CString strFilter;
    auto addFilter = [&strFilter](CDocTemplate* pDocTemplate) {
        CString strName, strExt;
        if (pDocTemplate->GetDocString(strName, CDocTemplate::filterName) && !strName.IsEmpty() &&
            pDocTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty())
            strFilter += strName + "|*" + strExt + "|";
    };
    if (pTemplate)
        addFilter(pTemplate);
    else
        for (CDocTemplate* pDocTemplate : m_templateList)
            addFilter(pDocTemplate);
    CString strAll;
    strAll.LoadString(AFX_IDS_ALLFILTER);
    strFilter += (strAll.IsEmpty() ? CString("*.*") : strAll) + "|*.*||";

    // The caller's flags add to the dialog's own, which ask before a Save As
    // replaces a file; a name typed without an extension gets the type's.
    CString strDefExt;
    if (pTemplate && pTemplate->GetDocString(strDefExt, CDocTemplate::filterExt) &&
        strDefExt.Left(1) == ".")
        strDefExt = strDefExt.Mid(1);
    CFileDialog dlgFile(bOpenFileDialog, strDefExt.c_str(),
                        fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, strFilter, m_pMainWnd);
    dlgFile.m_ofn.Flags |= lFlags;
    dlgFile.m_strTitle.LoadString(nIDSTitle);
    dlgFile.m_ofn.lpstrTitle = dlgFile.m_strTitle;
    const CString strFolder = InitialFolder();
    dlgFile.m_ofn.lpstrInitialDir = strFolder;
    if (dlgFile.DoModal() != IDOK)
        return FALSE;
    fileName = dlgFile.GetPathName();
    return TRUE;
}

// "Embedding" after "/" or "-", exact case; it leaves the command line with its separator.
BOOL CWinApp::RunEmbedded() {
    for (const char* pszForm : {"/Embedding", "-Embedding"}) {
        char* p = std::strstr(m_lpCmdLine, pszForm);
        if (!p)
            continue;
        size_t nLen = std::strlen(pszForm);
        if (p[nLen] == ' ')
            ++nLen;
        else if (p > m_lpCmdLine && p[-1] == ' ' && p[nLen] == '\0')
            --p, ++nLen;
        std::memmove(p, p + nLen, std::strlen(p + nLen) + 1);
        AfxOleSetUserCtrl(FALSE);
        return TRUE;
    }
    return FALSE;
}

// The shell's requests arrive as commands of the main window's conversation.
void CWinApp::EnableShellOpen() {
    m_bShellOpenEnabled = TRUE;
    // A command that comes as the session ends is dropped: the ending closes
    // the windows it would open or print in.
    AfxDdeEnableShellOpen(m_pszExeName, "system", [this](LPSTR lpszCommand) {
        if (CSessionEnd::IsEnding())
            return;
        OnDDECommand(lpszCommand);
        AfxRequestIdle();
    });
}

namespace {

BOOL SetRegKey(LPCSTR lpszKey, LPCSTR lpszValue) {
    return RegSetValue(HKEY_CLASSES_ROOT, lpszKey, REG_SZ, lpszValue, std::strlen(lpszValue)) ==
           ERROR_SUCCESS;
}

// The extension names the type unless it already names one.
void RegisterExtension(const CString& strExt, const CString& strTypeId) {
    char szValue[520];
    LONG lSize = sizeof szValue;
    if (RegQueryValue(HKEY_CLASSES_ROOT, strExt, szValue, &lSize) != ERROR_SUCCESS ||
        szValue[0] == '\0')
        SetRegKey(strExt, strTypeId);
}

} // namespace

// Each type with a registry type id gets its open verb: the type's name, the
// execute command and the command line, then its extension. A failed write
// gives up that type only.
void CWinApp::RegisterShellFileTypes() {
    char szPath[260];
    GetModuleFileName(m_hInstance, szPath, sizeof szPath);
    CString strOpenCommandLine = CString(szPath) + " %1";
    for (CDocTemplate* pTemplate : m_templateList) {
        CString strTypeId, strTypeName, strKey, strExt;
        if (!pTemplate->GetDocString(strTypeId, CDocTemplate::regFileTypeId) || strTypeId.IsEmpty())
            continue;
        if (!pTemplate->GetDocString(strTypeName, CDocTemplate::regFileTypeName))
            strTypeName = strTypeId;
        if (!SetRegKey(strTypeId, strTypeName))
            continue;
        strKey.Format("%s\\shell\\open\\%s", strTypeId.c_str(), "ddeexec");
        if (!SetRegKey(strKey, "[open(\"%1\")]"))
            continue;
        strKey.Format("%s\\shell\\open\\%s", strTypeId.c_str(), "command");
        if (!SetRegKey(strKey, strOpenCommandLine))
            continue;
        if (pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty())
            RegisterExtension(strExt, strTypeId);
    }
}

// With one type a new document of it; with several the first (a program
// that offers a choice overrides this command).
void CWinApp::OnFileNew() {
    if (!m_templateList.empty())
        m_templateList.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CString strNewName;
    if (!DoPromptFileName(strNewName, AFX_IDS_OPENFILE,
                          OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, TRUE, nullptr))
        return;
    OpenDocumentFile(strNewName);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// A recent file that can no longer be opened leaves the list.
BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList)
        return FALSE;
    int nIndex = nID - ID_FILE_MRU_FILE1;
    CString strPath = (*m_pRecentFileList)[nIndex];
    if (strPath.IsEmpty())
        return TRUE;
    if (OpenDocumentFile(strPath) == nullptr)
        m_pRecentFileList->Remove(nIndex);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}
