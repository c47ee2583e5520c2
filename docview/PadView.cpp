#include "docview/PadView.h"

IMPLEMENT_DYNCREATE(CPadView, CEditView)

BEGIN_MESSAGE_MAP(CPadView, CEditView)
    ON_WM_CREATE()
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
