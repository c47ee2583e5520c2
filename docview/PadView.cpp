#include "docview/PadView.h"

#include "docview/SetTabStops.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNCREATE(CPadView, CEditView)

BEGIN_MESSAGE_MAP(CPadView, CEditView)
    ON_WM_CREATE()
    ON_COMMAND(ID_VIEW_TABSTOPS, OnViewTabStops)
END_MESSAGE_MAP()

CPadView::CPadView() {
    SetTabStops(m_nDefaultTabStops);
    m_bReplacingControl = FALSE;
    m_nUpdateTimer = 0;
}

CPadView::~CPadView() = default;

BOOL CPadView::GetWordWrap() const { return (GetEditCtrl().GetStyle() & ES_AUTOHSCROLL) == 0; }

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
    return 0;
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
