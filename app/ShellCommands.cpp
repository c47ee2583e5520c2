// The editor's ties to the shell: the print verb of its document types in the
// registration database, and the open and print commands the shell sends.

#include "app/VellumApp.h"

#include "resources/ResourceIds.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/Wnd.h"
#include "platform/system/ModuleFileName.h"
#include "platform/system/RegistrationDatabase.h"

#include <cstring>

namespace {

constexpr const char szOpenPrefix[] = "[open(\"";
constexpr const char szPrintPrefix[] = "[print(\"";
// The closing quote, parenthesis and bracket, taken as read.
constexpr int nClosingLength = 3;

BOOL WriteRegValue(LPCSTR lpszKey, LPCSTR lpszValue) {
    return RegSetValue(HKEY_CLASSES_ROOT, lpszKey, REG_SZ, lpszValue, std::strlen(lpszValue)) ==
           ERROR_SUCCESS;
}

// The path between a prefix and the closing characters. A command too short
// to hold the closing characters has no path and is ignored.
BOOL GetCommandPath(const CString& strCommand, const char* pszPrefix, CString& strPath) {
    int nPrefixLength = static_cast<int>(std::strlen(pszPrefix));
    int nPathLength = strCommand.GetLength() - nPrefixLength - nClosingLength;
    if (nPathLength < 0)
        return FALSE;
    strPath = strCommand.Mid(nPrefixLength, nPathLength);
    return TRUE;
}

} // namespace

void CVellumApp::RegisterShellPrintVerb() {
    char szPath[260];
    GetModuleFileName(m_hInstance, szPath, sizeof szPath);
    CString strPrintCommandLine = CString(szPath) + " %1";

    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString strFileTypeId, strFileTypeName, strKey, strFilterExt;
        if (!pTemplate->GetDocString(strFileTypeId, CDocTemplate::regFileTypeId) ||
            strFileTypeId.IsEmpty())
            continue;
        if (!pTemplate->GetDocString(strFileTypeName, CDocTemplate::regFileTypeName))
            strFileTypeName = strFileTypeId;
        if (!WriteRegValue(strFileTypeId, strFileTypeName))
            continue;
        strKey.Format("%s\\shell\\print\\%s", strFileTypeId.c_str(), "ddeexec");
        if (!WriteRegValue(strKey, "[print(\"%1\")]"))
            continue;
        strKey.Format("%s\\shell\\print\\%s", strFileTypeId.c_str(), "command");
        if (!WriteRegValue(strKey, strPrintCommandLine))
            continue;
        if (!pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) ||
            strFilterExt.IsEmpty())
            continue;
        // An extension that already names a type, ours or another's, keeps it.
        char szValue[520];
        LONG lSize = sizeof szValue;
        if (RegQueryValue(HKEY_CLASSES_ROOT, strFilterExt, szValue, &lSize) != ERROR_SUCCESS ||
            szValue[0] == '\0')
            WriteRegValue(strFilterExt, strFileTypeId);
    }
}

BOOL CVellumApp::OnDDECommand(LPSTR lpszCommand) {
    CString strCommand(lpszCommand);
    CString strPath;
    if (std::strncmp(strCommand, szOpenPrefix, std::strlen(szOpenPrefix)) == 0) {
        if (!GetCommandPath(strCommand, szOpenPrefix, strPath))
            return FALSE;
        if (!OpenDocumentFile(strPath))
            return FALSE;
        ShowForShell();
        return TRUE;
    }
    if (std::strncmp(strCommand, szPrintPrefix, std::strlen(szPrintPrefix)) == 0) {
        if (!GetCommandPath(strCommand, szPrintPrefix, strPath) || !OpenDocumentFile(strPath))
            return FALSE;
        ShowForShell();
        // The document just opened or activated is the active one, so Quick
        // Print reaches its view through the main window.
        m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_QUICKPRINT);
        return TRUE;
    }
    return TRUE;
}

// A file the user opened from the desktop should be seen: the main window
// is shown when it is hidden, restored when it is minimized, and comes to
// the front.
void CVellumApp::ShowForShell() {
    if (!m_pMainWnd->IsWindowVisible()) {
        m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
        m_pMainWnd->UpdateWindow();
    } else if (m_pMainWnd->IsIconic()) {
        m_pMainWnd->ShowWindow(SW_RESTORE);
    }
    m_pMainWnd->BringWindowToTop();
}
