/*
 * Keeps the list of one document type's open documents and opens further ones, each in a frame of
 * its own. Opening creates the document, then its frame, then either starts an empty document or
 * loads the file. InitialUpdateFrame comes last, so a document that failed to start or load never
 * reaches it. Adding and removing keep the list in step with the base class.
 */
#include "platform/framework/MultiDocTemplate.h"

#include "platform/ole/OleInit.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/WinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {
// A position is the index plus one, because index 0 would otherwise be the null that marks the
// end. Three documents have positions 1, 2 and 3, and fetching the third sets the position to
// null.
POSITION MakePosition(size_t nIndex) {
    return reinterpret_cast<POSITION>(nIndex + 1);
}
size_t IndexOf(POSITION pos) {
    return reinterpret_cast<size_t>(pos) - 1;
}
} // namespace

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass,
                                     CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_nIDMenuShared(nIDResource) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    // The qualified call runs only the base class's part of the removal, and walking a copy keeps
    // the loop independent of m_docList.
    for (CDocument* pDoc : std::vector<CDocument*>(m_docList))
        CDocTemplate::RemoveDocument(pDoc);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const {
    return m_docList.empty() ? nullptr : MakePosition(0);
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const {
    if (!rPos)
        return nullptr;
    size_t nIndex = IndexOf(rPos);
    // Removing a document shifts the later ones down, so a position kept across a removal may lie
    // past the end; the walk then stops.
    if (nIndex >= m_docList.size()) {
        rPos = nullptr;
        return nullptr;
    }
    rPos = nIndex + 1 < m_docList.size() ? MakePosition(nIndex + 1) : nullptr;
    return m_docList[nIndex];
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    std::erase(m_docList, pDoc);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString strDocName;
    if (!GetDocString(strDocName, docName) || strDocName.IsEmpty())
        strDocName.LoadString(AFX_IDS_UNTITLED);
    CString strTitle;
    // With a count of 0 the title ends in 1. The count rises only after OnNewDocument succeeds, so
    // a failed attempt leaves its number for the next document.
    strTitle.Format("%s%u", strDocName.c_str(), m_nUntitledCount + 1u);
    pDocument->SetTitle(strTitle);
}

// A failure after the message was shown takes the window and the document
// away without a further message.
CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* pDocument = CreateNewDocument();
    if (!pDocument) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_ICONEXCLAMATION);
        return nullptr;
    }
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE; // the document outlives a frame that fails
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    // Put back before the frame is checked, so the later failure paths, which only destroy the
    // window, run with the document's own setting.
    pDocument->m_bAutoDelete = bAutoDelete;
    if (!pFrame) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_ICONEXCLAMATION);
        delete pDocument;
        return nullptr;
    }
    // A document made for a container shows the open-editing menu when it
    // is opened in its window; one the user opens is the user's, and the
    // program is from then on under the user's control.
    const BOOL bForContainer = lpszPathName == nullptr && !bMakeVisible;
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(pFrame))
        pChild->m_nIDMenuShared =
            bForContainer && m_nIDEmbeddingResource != 0 ? m_nIDEmbeddingResource : m_nIDMenuShared;
    if (bMakeVisible)
        AfxOleSetUserCtrl(TRUE);
    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        // Set before OnNewDocument, so the document's initialization can already see it.
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument()) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_ICONEXCLAMATION);
            pFrame->DestroyWindow();
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        pDocument->BeginWaitCursor();
        BOOL bOpened = pDocument->OnOpenDocument(lpszPathName);
        pDocument->EndWaitCursor();
        if (!bOpened) {
            pFrame->DestroyWindow();
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
