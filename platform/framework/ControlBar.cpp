/*
 * Creates a bar, docks it in its frame and turns idle-update messages into OnUpdateCmdUI calls on
 * the derived class.
 */
#include "platform/framework/ControlBar.h"

#include "platform/framework/FrameWnd.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;
CControlBar::~CControlBar() = default;

BOOL CControlBar::IsVisible() const {
    // Tests isHidden because Qt's isVisible would also be false while a parent is hidden.
    return m_pWidget && !m_pWidget->isHidden();
}

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // Set before Create because CreateWidget reads it to choose the edge. CBRS_BOTTOM, for
    // example, leaves 0x8200 here, and the mask below keeps those bits out of the window style.
    m_dwBarStyle = dwStyle & 0x0000FF00;
    return CWnd::Create(nullptr, nullptr, dwStyle & 0xFFFF0000, CRect(0, 0, 0, 0), pParentWnd, nID);
}

// The bar goes into its frame's layout rather than into the client area.
QWidget* CControlBar::CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) {
    CWnd* pParent = FromHandle(cs.hwndParent);
    auto* pFrame = pParent && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                       ? static_cast<CFrameWnd*>(pParent)
                       : nullptr;
    // A bar in a frame starts without a parent widget, as DockBarWidget places it; under any other
    // parent it becomes an ordinary child.
    QWidget* pWidget = CreateBarWidget(pFrame ? nullptr : pParentWidget);
    if (pFrame)
        pFrame->DockBarWidget(pWidget, (m_dwBarStyle & CBRS_ALIGN_BOTTOM) == 0);
    return pWidget;
}

CFrameWnd* CControlBar::GetCommandTarget() const {
    if (CWnd* pOwner = GetOwner(); pOwner && pOwner->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return static_cast<CFrameWnd*>(pOwner);
    return GetParentFrame();
}

// wParam: whether items whose command nobody handles are disabled.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    // A hidden bar, or one with no frame to ask, skips the update.
    if (CFrameWnd* pTarget = GetCommandTarget(); pTarget && IsVisible())
        OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam != 0));
    return 0;
}
