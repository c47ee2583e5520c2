#include "platform/framework/Document.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Archive.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/Exception.h"
#include "platform/framework/FileDialog.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"
#include "platform/system/DosPath.h"

#include <unistd.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {
POSITION MakePosition(size_t nIndex) {
    return reinterpret_cast<POSITION>(nIndex + 1);
}
size_t IndexOf(POSITION pos) {
    return reinterpret_cast<size_t>(pos) - 1;
}

CString LoadPrompt(UINT nID) {
    CString str;
    str.LoadString(nID);
    return str;
}
} // namespace

CDocument::CDocument() = default;

CDocument::~CDocument() {
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    for (CView* pView : m_viewList)
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
}

// The title is the file's name without its directory.
void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = AfxFullPath(lpszPathName);
    int nSlash = std::max(m_strPathName.ReverseFind('/'), m_strPathName.ReverseFind('\\'));
    SetTitle(m_strPathName.Mid(nSlash + 1));
    if (bAddToMRU)
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
}

POSITION CDocument::GetFirstViewPosition() const {
    return m_viewList.empty() ? nullptr : MakePosition(0);
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    if (!rPosition)
        return nullptr;
    size_t nIndex = IndexOf(rPosition);
    if (nIndex >= m_viewList.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = nIndex + 1 < m_viewList.size() ? MakePosition(nIndex + 1) : nullptr;
    return m_viewList[nIndex];
}

void CDocument::AddView(CView* pView) {
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

// A document whose last view has gone closes itself.
void CDocument::OnChangedViewList() {
    if (m_bAutoDelete && m_viewList.empty())
        OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (CView* pView : std::vector<CView*>(m_viewList))
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName) {
    CFileException fe;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyNone, &fe)) {
        ReportFileException(lpszPathName, &fe, FALSE);
        return FALSE;
    }
    DeleteContents();
    m_fileIdentity = file.GetIdentity();
    CArchive loadArchive(&file, CArchive::load);
    loadArchive.m_pDocument = this;
    try {
        Serialize(loadArchive);
    } catch (CFileException* e) {
        file.Abort();
        DeleteContents();
        ReportFileException(lpszPathName, e, FALSE);
        delete e;
        return FALSE;
    } catch (CException* e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The text goes to a new file beside the old one, which it replaces only
// when all of it was written; a failure leaves the old file as it was.
BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName) {
    CFileException fe;
    CReplaceFile file;
    if (!file.Open(lpszPathName, &fe)) {
        ReportFileException(lpszPathName, &fe, TRUE);
        return FALSE;
    }
    if (!ConfirmSaveOverOtherFile(lpszPathName, file.GetIdentity())) {
        file.Abort();
        return FALSE;
    }
    if (!WriteAndCommit(file, lpszPathName, TRUE))
        return FALSE;
    m_fileIdentity = file.GetIdentity();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::SaveRecoveryFile(LPCSTR lpszFileName) {
    CReplaceFile file;
    return file.Open(lpszFileName) && WriteAndCommit(file, lpszFileName, FALSE);
}

// The text goes into the open file, which replaces the old one only when all
// of it was written; a failure leaves the old file and, when asked, says why.
BOOL CDocument::WriteAndCommit(CReplaceFile& file, LPCSTR lpszPathName, BOOL bReport) {
    CArchive saveArchive(&file, CArchive::store);
    saveArchive.m_pDocument = this;
    try {
        Serialize(saveArchive);
        file.Commit();
    } catch (CFileException* e) {
        file.Abort();
        if (bReport)
            ReportFileException(lpszPathName, e, TRUE);
        delete e;
        return FALSE;
    } catch (CException* e) {
        file.Abort();
        if (bReport)
            ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// The recovery file is read as the document's own file would be, with the
// same messages when it cannot be; the document then names its old file.
// The text did not come from that file, so nothing is known of which file
// the name led to: the recovery file's identity is not the document's.
BOOL CDocument::OnRecoverDocument(LPCSTR lpszFileName, LPCSTR lpszPathName) {
    if (!OnOpenDocument(lpszFileName))
        return FALSE;
    m_fileIdentity = CFileIdentity{};
    if (lpszPathName && *lpszPathName)
        SetPathName(lpszPathName, FALSE);
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr);
    return TRUE;
}

// Between reading a file and saving it, its name may have come to lead
// elsewhere: the file renamed and another put in its place, or a link to
// another file (in a folder others may write to). Writing there is the
// user's choice. A name that leads to no file any more is simply saved.
BOOL CDocument::ConfirmSaveOverOtherFile(LPCSTR lpszPathName, const CFileIdentity& now) const {
    if (!m_fileIdentity.IsKnown() || !now.IsKnown() || now == m_fileIdentity ||
        m_strPathName != lpszPathName)
        return TRUE;
    CString strPrompt = AfxFormatString(LoadPrompt(AFX_IDP_ASK_TO_SAVE_OTHER_FILE), lpszPathName);
    return AfxMessageBox(strPrompt, MB_YESNO | MB_ICONEXCLAMATION,
                         AFX_IDP_ASK_TO_SAVE_OTHER_FILE) == IDYES;
}

void CDocument::OnCloseDocument() {
    // The views go first; the document must outlive them while they do.
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty()) {
        CView* pView = m_viewList.front();
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->DestroyWindow();
        else
            pView->DestroyWindow();
        if (!m_viewList.empty() && m_viewList.front() == pView)
            RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg) {
    for (CView* pView : m_viewList)
        if (CFrameWnd* pFrame = pView->GetParentFrame(); pFrame && pFrame != pFrameArg)
            return TRUE; // another window stays open on the document
    return SaveModified();
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    const CString& strName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString strPrompt = AfxFormatString(LoadPrompt(AFX_IDP_ASK_TO_SAVE), strName);
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

void CDocument::ReportSaveLoadException(LPCSTR, CException* e, BOOL, UINT nIDPDefault) {
    if (dynamic_cast<CUserException*>(e))
        return; // the user has already been told
    AfxMessageBox(LoadPrompt(nIDPDefault), MB_ICONEXCLAMATION, nIDPDefault);
}

// The message of each file error, with %1 the file's path.
void CDocument::ReportFileException(LPCSTR lpszPathName, const CFileException* e, BOOL bSaving) {
    UINT nIDP = bSaving ? AFX_IDP_FAILED_TO_SAVE_DOC : AFX_IDP_FAILED_TO_OPEN_DOC;
    switch (e ? e->m_cause : CFileException::none) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        nIDP = AFX_IDP_FAILED_INVALID_PATH;
        break;
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
        break;
    case CFileException::diskFull:
        nIDP = AFX_IDP_FAILED_DISK_FULL;
        break;
    case CFileException::generic:
    case CFileException::tooManyOpenFiles:
    case CFileException::invalidFile:
    case CFileException::directoryFull:
    case CFileException::badSeek:
    case CFileException::hardIO:
        nIDP = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
        break;
    default:
        break;
    }
    CString strPrompt = AfxFormatString(LoadPrompt(nIDP), lpszPathName);
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, nIDP);
}

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    CString strNewName = lpszPathName;
    if (strNewName.IsEmpty()) {
        strNewName = m_strPathName;
        if (strNewName.IsEmpty()) {
            strNewName = m_strTitle;
            CString strExt;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(strExt, CDocTemplate::filterExt))
                strNewName += strExt;
        }
        CWinApp* pApp = AfxGetApp();
        if (!pApp ||
            !pApp->DoPromptFileName(strNewName, AFX_IDS_SAVEFILE,
                                    OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(strNewName))
        return FALSE;
    if (bReplace)
        SetPathName(strNewName);
    return TRUE;
}

// Saves to the document's own file when it may be written there, else asks for a name.
BOOL CDocument::DoFileSave() {
    if (m_strPathName.IsEmpty())
        return DoSave(nullptr);
    CString strHostPath = ResolveDosPath(m_strPathName);
    if (access(strHostPath, F_OK) == 0 && access(strHostPath, W_OK) != 0)
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

void CDocument::OnFileClose() {
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}
void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}
