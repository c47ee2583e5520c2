/*
 * Ties a document class to its frame and view classes and makes objects of them at run time.
 * CreateNewDocument makes the document and links it to the template; CreateNewFrame then builds a
 * window around it, and InitialUpdateFrame follows as a separate call. How open documents are
 * stored is left to derived classes, and the loops here reach them only through
 * GetFirstDocPosition and GetNextDoc.
 */
#include "platform/framework/DocTemplate.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/framework/FrameWnd.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {
    // The result is not checked here, because GetDocString tries the load again while the string
    // is empty.
    m_strDocStrings.LoadString(nIDResource);
}

CDocTemplate::~CDocTemplate() = default;

// Returns FALSE with rString empty when the string has too few fields; a field that is present but
// empty gives TRUE.
BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const {
    rString.Empty();
    CString strAll = m_strDocStrings;
    if (strAll.IsEmpty() && !strAll.LoadString(m_nIDResource))
        return FALSE;
    int nField = 0;
    int nStart = 0;
    // Skips one newline per field before the wanted one. In "\nPic\n\nPic files\n.pic", filterExt
    // is index 4, so four newlines are passed and ".pic" is left.
    while (nField < index) {
        int nNewLine = strAll.Mid(nStart).Find('\n');
        if (nNewLine < 0)
            return FALSE;
        nStart += nNewLine + 1;
        ++nField;
    }
    CString strRest = strAll.Mid(nStart);
    int nEnd = strRest.Find('\n');
    rString = nEnd < 0 ? strRest : strRest.Left(nEnd);
    return TRUE;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    POSITION pos = GetFirstDocPosition();
    // The walk ends on a null document, not on a null position, so GetNextDoc must return null
    // once the documents are used up, or when there are none.
    while (CDocument* pDoc = GetNextDoc(pos))
        if (pDoc->GetPathName() == lpszPathName) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    CString strFilterExt;
    CString strPath(lpszPathName);
    int nDot = strPath.ReverseFind('.');
    // Mid(nDot) keeps the dot, so the filter extension must be stored with its own: "plan.PIC"
    // gives ".PIC", which matches ".pic".
    if (GetDocString(strFilterExt, filterExt) && !strFilterExt.IsEmpty() && nDot >= 0 &&
        strPath.Mid(nDot).CompareNoCase(strFilterExt) == 0)
        return yesAttemptNative;
    return maybeAttemptForeign;
}

// Sets only the back pointer, through which the document's destructor calls RemoveDocument. A
// derived class that keeps a list has to maintain it in its overrides of both.
void CDocTemplate::AddDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    // The cast is unchecked, so m_pDocClass must describe a class derived from CDocument.
    auto* pDocument = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (pDocument)
        AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    // The context is a local: the frame may use it during LoadFrame but must not keep its address.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto* pFrame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (!pFrame)
        return nullptr;
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                           &context)) {
        delete pFrame;
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Stops at the first document whose SaveModified refuses, as on Cancel; those saved before it stay
// saved.
BOOL CDocTemplate::SaveAllModified() {
    POSITION pos = GetFirstDocPosition();
    while (CDocument* pDoc = GetNextDoc(pos))
        if (!pDoc->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Closing a document can delete it and so call RemoveDocument in the middle of a walk, so the
    // pointers are collected first. Nothing is asked about unsaved changes here; SaveAllModified
    // does that.
    std::vector<CDocument*> docs;
    POSITION pos = GetFirstDocPosition();
    while (CDocument* pDoc = GetNextDoc(pos))
        docs.push_back(pDoc);
    for (CDocument* pDoc : docs)
        pDoc->OnCloseDocument();
}

void CDocTemplate::SetServerInfo(UINT nIDOleEmbedding, UINT nIDOleInPlaceServer,
                                 CRuntimeClass* pOleFrameClass, CRuntimeClass* pOleViewClass) {
    m_nIDEmbeddingResource = nIDOleEmbedding;
    m_nIDServerResource = nIDOleInPlaceServer;
    m_pOleFrameClass = pOleFrameClass;
    m_pOleViewClass = pOleViewClass;
}
