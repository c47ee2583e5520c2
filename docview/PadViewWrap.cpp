// The word-wrap switch: the edit control's style decides whether lines
// wrap, and a style cannot change on a live control, so the view replaces
// its control by a new one with the other style.

#include "docview/PadView.h"

#include "platform/framework/FrameWnd.h"
#include "platform/ole/OleServerDoc.h"

namespace {
// Without WS_VISIBLE, WS_HSCROLL and ES_AUTOHSCROLL.
constexpr DWORD dwStyleMask = 0xEFEFFF7F;
} // namespace

// What survives: the text and how it reads, the font, the tab stops, the
// position and size, the child id, the limit, the printer font, the focus,
// the active view and the document's modified flag. What does not: the selection, the scroll
// position and the undo history.
BOOL CPadView::ApplyWordWrap(BOOL bWrap) {
    bWrap = bWrap ? TRUE : FALSE;
    if (bWrap == GetWordWrap())
        return FALSE;

    CEdit& edit = GetEditCtrl();
    CFont* pFont = edit.GetFont();
    CString strText(LockBuffer(), static_cast<int>(GetBufferLength()));
    UnlockBuffer();
    const TextKind kind = edit.GetTextKind();
    CWnd* pParent = GetParent();
    CRect rect;
    GetRectInParent(&rect);
    CWnd* pFocus = GetFocus();
    UINT nID = GetDlgCtrlID();
    CFrameWnd* pFrame = GetParentFrame();
    CView* pActiveView = pFrame ? pFrame->GetActiveView() : nullptr;

    DWORD dwStyle = dwStyleDefault & dwStyleMask;
    if (!bWrap)
        dwStyle |= WS_HSCROLL | ES_AUTOHSCROLL;

    CEdit wndNew;
    if (!wndNew.Create(dwStyle, rect, pParent, nID))
        return FALSE;

    edit.SetWindowText("");
    wndNew.SetWindowText(strText);
    wndNew.SetTextKind(kind);
    if (pFont)
        wndNew.SetFont(pFont, FALSE);
    wndNew.SetTabStops(m_nTabStops);

    wndNew.SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    wndNew.UpdateWindow();
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW |
                     SWP_HIDEWINDOW);

    m_bReplacingControl = TRUE;
    DestroyWindow();
    AttachEditCtrl(wndNew);
    edit.LimitText(nMaxSize);

    if (pFocus == this)
        SetFocus();
    if (pFrame && pActiveView == this)
        pFrame->SetActiveView(this, TRUE);

    if (auto* pDoc = static_cast<COleServerDoc*>(GetDocument()))
        pDoc->UpdateAllItems(nullptr, 0, nullptr, DVASPECT_CONTENT);
    return TRUE;
}
