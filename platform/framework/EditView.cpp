#include "platform/framework/EditView.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Archive.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/Document.h"
#include "platform/framework/Exception.h"
#include "platform/framework/WinApp.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

IMPLEMENT_DYNCREATE(CEditView, CView)

BEGIN_MESSAGE_MAP(CEditView, CView)
ON_WM_CREATE()
ON_CONTROL(EN_CHANGE, AFX_IDW_PANE_FIRST, OnEditChange)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedSel)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedSel)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateNeedClip)
ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateNeedSel)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateNeedText)
END_MESSAGE_MAP()

CEditView::CEditView() = default;
CEditView::~CEditView() = default;

BOOL CEditView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= dwStyleDefault;
    return CView::PreCreateWindow(cs);
}

// The view is a frame-filling container; the control inside it has the
// style the creation record ended with, so that a derived view can change
// it in PreCreateWindow (word wrap without ES_AUTOHSCROLL and WS_HSCROLL).
int CEditView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CView::OnCreate(lpcs) == -1)
        return -1;
    m_dwEditStyle = static_cast<DWORD>(lpcs->style) | WS_CHILD | WS_VISIBLE;
    if (!m_pWidget->layout()) {
        auto* pLayout = new QVBoxLayout(m_pWidget);
        pLayout->setContentsMargins(0, 0, 0, 0);
    }
    m_wndEdit.Create(m_dwEditStyle, CRect(), this, GetDlgCtrlID());
    m_pWidget->layout()->addWidget(m_wndEdit.GetWidget());
    m_wndEdit.LimitText(nMaxSize);
    m_wndEdit.SetTabStops(m_nTabStops);
    return 0;
}

void CEditView::OnInitialUpdate() {
    CView::OnInitialUpdate();
}

// The control paints itself; the view has nothing of its own to draw.
void CEditView::OnDraw(CDC*) {}

void CEditView::SetTabStops(int nTabStops) {
    m_nTabStops = nTabStops;
    if (m_wndEdit.GetControl())
        m_wndEdit.SetTabStops(nTabStops);
    Invalidate();
}

UINT CEditView::GetBufferLength() const {
    return static_cast<UINT>(m_wndEdit.GetTextLength());
}
LPCSTR CEditView::LockBuffer() const {
    return GetEditCtrl().LockBuffer();
}
void CEditView::UnlockBuffer() const {
    GetEditCtrl().UnlockBuffer();
}

void CEditView::SerializeRaw(CArchive& ar) {
    if (ar.IsStoring()) {
        LPCSTR lpszText = LockBuffer();
        UINT nLength = GetBufferLength();
        try {
            ar.Write(lpszText, nLength);
        } catch (...) {
            UnlockBuffer();
            throw;
        }
        UnlockBuffer();
        return;
    }
    DWORD dwLength = ar.GetFile()->GetLength();
    if (dwLength >= static_cast<DWORD>(nMaxSize) + 1) {
        AfxMessageBox(AFX_IDP_FILE_TOO_LARGE, MB_OK | MB_ICONEXCLAMATION);
        AfxThrowUserException();
    }
    std::string strText(dwLength, '\0');
    UINT nRead = dwLength ? ar.Read(strText.data(), static_cast<UINT>(dwLength)) : 0;
    if (nRead != dwLength)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    m_wndEdit.SetText(CString(std::move(strText)));
    Invalidate();
}

void CEditView::SetPrinterFont(CFont* pFont) {
    m_pPrinterFont = pFont;
}

void CEditView::OnEditChange() {
    if (CDocument* pDoc = GetDocument())
        pDoc->SetModifiedFlag(TRUE);
}

void CEditView::OnEditUndo() {
    m_wndEdit.Undo();
}
void CEditView::OnEditCut() {
    m_wndEdit.Cut();
}
void CEditView::OnEditCopy() {
    m_wndEdit.Copy();
}
void CEditView::OnEditPaste() {
    m_wndEdit.Paste();
}
void CEditView::OnEditClear() {
    m_wndEdit.Clear();
}
void CEditView::OnEditSelectAll() {
    m_wndEdit.SetSel(0, -1);
}

void CEditView::OnUpdateNeedSel(CCmdUI* pCmdUI) {
    int nStart = 0, nEnd = 0;
    m_wndEdit.GetSel(nStart, nEnd);
    pCmdUI->Enable(nStart != nEnd);
}

void CEditView::OnUpdateNeedClip(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_wndEdit.CanPaste());
}
void CEditView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_wndEdit.CanUndo());
}
void CEditView::OnUpdateNeedText(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_wndEdit.GetTextLength() > 0);
}
