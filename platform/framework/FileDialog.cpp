/*
 * Asks for a file name, either from the active dialog script or from a DosFileDialog, and leaves
 * the chosen path in m_strPathName. The same member holds the proposed name beforehand, and the
 * name and extension are cut from it on request. A cancelled dialog leaves it as it was.
 */
#include "platform/framework/FileDialog.h"

#include "platform/framework/DialogScript.h"
#include "platform/framework/DosFileDialog.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndBridge.h"
#include "platform/system/DosPath.h"

#include <QStringList>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                         DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt), m_strFilter(lpszFilter),
      m_strPathName(lpszFileName), m_pParentWnd(pParentWnd) {
    m_ofn.Flags = dwFlags;
}

CString CFileDialog::GetFileName() const {
    // Without a slash ReverseFind gives -1, and Mid(0) is the whole string.
    int nSlash = m_strPathName.ReverseFind('/');
    return m_strPathName.Mid(nSlash + 1);
}

CString CFileDialog::GetFileExt() const {
    // Searching the name alone keeps a dot in a directory out: "/a.b/readme" has no extension,
    // "/a.b/x.tar.gz" has "gz".
    CString strName = GetFileName();
    int nDot = strName.ReverseFind('.');
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}

namespace {
// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||" as Qt's name filters;
// a name that does not show its pattern gets it added.
QStringList QtFilters(const CString& strFilter) {
    QStringList parts = CWndBridge::ToQt(strFilter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The closing "||" leaves empty parts after the split, so an empty name marks the end of
        // the list.
        if (parts[i].isEmpty())
            break;
        // Qt separates patterns with spaces: "*.txt;*.doc" becomes "*.txt *.doc". A name that
        // shows the semicolon form does not contain this text and gets it added as well.
        QString pattern = QString(parts[i + 1]).replace(';', ' ');
        filters << (parts[i].contains(pattern) ? parts[i] : parts[i] + " (" + pattern + ")");
    }
    return filters;
}
} // namespace

int CFileDialog::DoModal() {
    CString strTitle = m_ofn.lpstrTitle ? CString(m_ofn.lpstrTitle) : CString();
    // With a script active no dialog appears; a missing answer counts as Cancel.
    if (CDialogScript* pScript = CDialogScript::GetActive()) {
        CString strFilters = CWndBridge::FromQt(QtFilters(m_strFilter).join('|'));
        auto answer =
            pScript->TakeFileDialogAnswer({m_bOpenFileDialog ? "FileOpen" : "FileSave", strTitle,
                                           strFilters, static_cast<UINT>(m_ofn.Flags)});
        if (!answer)
            return IDCANCEL;
        m_strPathName = *answer;
        return IDOK;
    }
    DosFileDialog dialog(m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr,
                         CWndBridge::ToQt(strTitle));
    if (m_ofn.lpstrInitialDir)
        dialog.setDirectory(CWndBridge::ToQt(ResolveDosPath(m_ofn.lpstrInitialDir)));
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST)
                           ? QFileDialog::ExistingFile
                           : QFileDialog::AnyFile);
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_HIDEREADONLY))
        dialog.setOption(QFileDialog::ReadOnly, false);
    // QFileDialog asks before overwriting unless told otherwise, so a missing flag has to switch
    // the question off.
    if (!(m_ofn.Flags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(QtFilters(m_strFilter));
    if (!m_strDefExt.IsEmpty())
        dialog.setDefaultSuffix(CWndBridge::ToQt(m_strDefExt));
    if (!m_strPathName.IsEmpty())
        dialog.selectFile(CWndBridge::ToQt(m_strPathName));
    // The check for an empty selection also protects the front() below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_strPathName = CWndBridge::FromQt(dialog.selectedFiles().front());
    return IDOK;
}
