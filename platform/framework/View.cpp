/*
 * Ties a view's life to its window and its document. Creation attaches the view to the document in
 * the create context; the window's end deletes the view, whose destructor detaches it. Commands
 * the view leaves unhandled go to the document.
 */
#include "platform/framework/View.h"

#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/PreviewView.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The cast is unchecked, so the creation parameter must be null or a CCreateContext.
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

// A preview of this view ends with it: it draws through the view.
void CView::OnDestroy() {
    if (CPreviewView* pPreview = CPreviewView::GetActive(); pPreview && pPreview->GetView() == this)
        pPreview->OnPreviewClose();
    // Otherwise the frame would keep a pointer to a deleted view.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
    // The view must come from new, and nothing may touch it afterwards.
    delete this;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* pSender, LPARAM, CObject*) {
    // A null sender, as from OnInitialUpdate, repaints; the view that sent the change is skipped.
    if (pSender != this)
        Invalidate();
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*) {
    if (bActivate)
        SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
