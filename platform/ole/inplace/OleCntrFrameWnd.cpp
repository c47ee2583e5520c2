#include "platform/ole/inplace/OleCntrFrameWnd.h"

#include "platform/framework/ControlBar.h"
#include "platform/ole/inplace/OleInPlaceSite.h"
#include "platform/ole/inplace/XEmbedClient.h"

#include <QLayout>
#include <QRect>
#include <QWidget>

IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd)

COleCntrFrameWnd::COleCntrFrameWnd() = default;

// The site may be gone by now: the room was given back when the in-place
// user interface ended, and only our own strip is left to take out.
COleCntrFrameWnd::~COleCntrFrameWnd() {
    if (m_pWidget)
        CXEmbedClient::Release(m_pWidget);
    DestroyWindow();
}

// A click on a tool leaves the keyboard with the object's window, as
// toolbars always did.
BOOL COleCntrFrameWnd::CreateStrip() {
    if (!Create(nullptr, nullptr, WS_CHILD, rectDefault, nullptr, 0))
        return FALSE;
    m_pWidget->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    return TRUE;
}

int COleCntrFrameWnd::GetStripHeight() const {
    QWidget* pClient = GetClientWidget();
    if (!pClient || !pClient->layout())
        return 0;
    pClient->layout()->activate();
    return pClient->layout()->sizeHint().height();
}

BOOL COleCntrFrameWnd::PlaceInContainer(COleInPlaceSite* pSite) {
    CRect rcBorder;
    if (!m_pWidget || !pSite->GetBorder(rcBorder))
        return FALSE;
    int cy = GetStripHeight();
    CRect widths(0, cy, 0, 0);
    if (!pSite->SetBorderSpace(&widths))
        return FALSE;
    m_pPlacedSite = pSite;
    QRect rect(rcBorder.left, rcBorder.top, rcBorder.Width(), cy);
    return CXEmbedClient::Embed(m_pWidget, pSite->GetFrameWindow(), rect);
}

void COleCntrFrameWnd::ShowBars() {
    for (QWidget* pChild : GetClientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (CWnd* pBar = FromHandle(reinterpret_cast<HWND>(pChild));
            pBar && pBar->IsKindOf(RUNTIME_CLASS(CControlBar)))
            pBar->ShowWindow(SW_SHOW);
}

void COleCntrFrameWnd::RemoveFromContainer() {
    if (m_pWidget)
        CXEmbedClient::Release(m_pWidget);
    if (m_pPlacedSite)
        m_pPlacedSite->SetBorderSpace(nullptr);
    m_pPlacedSite = nullptr;
}
