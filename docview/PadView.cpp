#include "docview/PadView.h"

#include "docview/PadDoc.h"
#include "docview/SetTabStops.h"
#include "oleserver/PadLinkItem.h"
#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/FrameWnd.h"
#include "platform/ole/OleServerDoc.h"

namespace {
// The delayed update of the server items waits this long after the last edit.
constexpr UINT nUpdateTimerID = 1;
constexpr UINT nUpdateDelay = 200;
} // namespace

IMPLEMENT_DYNCREATE(CPadView, CEditView)

BEGIN_MESSAGE_MAP(CPadView, CEditView)
ON_WM_CREATE()
ON_COMMAND(ID_VIEW_TABSTOPS, OnViewTabStops)
ON_COMMAND(ID_VIEW_SETFONT, OnViewFont)
ON_COMMAND(ID_EDIT_WORDWRAP, OnEditWordWrap)
ON_UPDATE_COMMAND_UI(ID_EDIT_WORDWRAP, OnUpdateEditWordWrap)
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_VIEW_PRINTERFONT, OnViewPrinterFont)
ON_COMMAND(ID_VIEW_MIRRORFONT, OnViewMirrorFont)
ON_UPDATE_COMMAND_UI(ID_VIEW_MIRRORFONT, OnUpdateViewMirrorFont)
ON_UPDATE_COMMAND_UI(ID_VIEW_PRINTERFONT, OnUpdateViewPrinterFont)
ON_WM_SIZE()
ON_COMMAND(ID_EDIT_DATETIME, OnEditDateTime)
ON_CONTROL(EN_CHANGE, AFX_IDW_PANE_FIRST, OnEditChange)
ON_WM_TIMER()
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
ON_COMMAND(ID_FILE_QUICKPRINT, OnQuickPrint)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
END_MESSAGE_MAP()

CPadView::CPadView() {
    SetTabStops(m_nDefaultTabStops);
    m_bReplacingControl = FALSE;
    m_nUpdateTimer = 0;
}

// The fonts go with their members, before the framework's edit view.
CPadView::~CPadView() = default;

BOOL CPadView::GetWordWrap() const {
    return (GetStyle() & ES_AUTOHSCROLL) == 0;
}

BOOL CPadView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CEditView::PreCreateWindow(cs))
        return FALSE;
    if (m_bDefaultWordWrap)
        cs.style &= ~(WS_HSCROLL | ES_AUTOHSCROLL);
    return TRUE;
}

int CPadView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CEditView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_lfDefaultScreen.lfHeight != 0 && m_fontDisplay.CreateFontIndirect(&m_lfDefaultScreen))
        GetEditCtrl().SetFont(&m_fontDisplay, TRUE);
    if (m_lfDefaultPrinter.lfHeight != 0 && m_fontPrinter.CreateFontIndirect(&m_lfDefaultPrinter))
        SetPrinterFont(&m_fontPrinter);
    return 0;
}

void CPadView::OnEditWordWrap() {
    BeginWaitCursor();
    ApplyWordWrap(!GetWordWrap());
    m_bDefaultWordWrap = GetWordWrap();
    EndWaitCursor();
}

void CPadView::OnUpdateEditWordWrap(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(GetWordWrap());
}

// The press only brings the document window forward: the edit control
// never sees it, so the caret and the selection stay where they were.
void CPadView::OnRButtonDown(UINT, CPoint) {
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->BringWindowToTop();
}

void CPadView::OnSize(UINT nType, int cx, int cy) {
    BeginWaitCursor();
    CEditView::OnSize(nType, cx, cy);
    EndWaitCursor();
}

// The stamp reads the same in every locale, e.g. "08/15/95 03:07:09PM", and
// goes in as typing would: it replaces the selection and can be undone.
void CPadView::OnEditDateTime() {
    CString strStamp = CTime::GetCurrentTime().Format("%x %I:%M:%S%p");
    GetEditCtrl().ReplaceSel(strStamp, TRUE);
}

// Every edit restarts the timer, so the items hear of a run of typing once
// it pauses; without a timer they hear of every edit at once.
void CPadView::OnEditChange() {
    CEditView::OnEditChange();
    if (m_nUpdateTimer != 0)
        KillTimer(m_nUpdateTimer);
    m_nUpdateTimer = SetTimer(nUpdateTimerID, nUpdateDelay, nullptr);
    if (m_nUpdateTimer == 0)
        UpdateServerItems();
}

void CPadView::OnTimer(UINT nIDEvent) {
    if (nIDEvent != m_nUpdateTimer || m_nUpdateTimer == 0) {
        CEditView::OnTimer(nIDEvent);
        return;
    }
    KillTimer(m_nUpdateTimer);
    m_nUpdateTimer = 0;
    UpdateServerItems();
}

void CPadView::UpdateServerItems() {
    if (auto* pDoc = static_cast<COleServerDoc*>(GetDocument()))
        pDoc->UpdateAllItems(nullptr, 0, nullptr, DVASPECT_CONTENT);
}

// A word-wrap switch destroys the old control's window but keeps the view.
void CPadView::PostNcDestroy() {
    if (m_bReplacingControl) {
        m_bReplacingControl = FALSE;
        return;
    }
    CEditView::PostNcDestroy();
}

// The interval is shown in characters; a confirmed one applies to this view
// and becomes the default for views opened later.
void CPadView::OnViewTabStops() {
    CSetTabStops dlg;
    dlg.m_nTabWidth = static_cast<UINT>(m_nTabStops / 4);
    if (dlg.DoModal() != IDOK)
        return;
    BeginWaitCursor();
    SetTabStops(dlg.m_nTabWidth * 4);
    m_nDefaultTabStops = static_cast<UINT>(m_nTabStops);
    EndWaitCursor();
}

// The whole text goes to the clipboard as the document's embedded item, a
// part of it as a link item made for the moment; both with a link.
void CPadView::OnEditCopy() {
    BeginWaitCursor();
    int nStartChar, nEndChar;
    GetEditCtrl().GetSel(nStartChar, nEndChar);
    auto* pDoc = static_cast<CPadDoc*>(GetDocument());
    if (nStartChar == 0 && static_cast<UINT>(nEndChar) == GetBufferLength()) {
        pDoc->GetEmbeddedItem()->CopyToClipboard(TRUE);
    } else {
        auto* pItem = new CPadLinkItem(pDoc, static_cast<UINT>(nStartChar),
                                       static_cast<UINT>(nEndChar));
        pItem->CopyToClipboard(TRUE);
        delete pItem;
    }
    EndWaitCursor();
}

// The edit control's cut then replaces what Copy put there with the plain text.
void CPadView::OnEditCut() {
    OnEditCopy();
    CEditView::OnEditCut();
}
