#include "platform/framework/MDIFrameWnd.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MenuBar.h"
#include "platform/framework/View.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_ACTIVATE()
ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
ON_COMMAND_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + 0xFF, OnWindowList)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    m_pMDIArea = new QMdiArea(m_pClientWidget);
    m_pClientWidget->layout()->addWidget(m_pMDIArea);
    QObject::connect(m_pMDIArea, &QMdiArea::subWindowActivated,
                     [this](QMdiSubWindow*) { OnChildActivated(); });
    return TRUE;
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    if (m_pMenuBar)
        m_pMenuBar->windowList = [this] {
            std::vector<CMenuBar::WindowListEntry> entries;
            CMDIChildWnd* pActive = MDIGetActive();
            for (CMDIChildWnd* pChild : GetMDIChildren()) {
                CString strTitle;
                pChild->GetWindowText(strTitle);
                entries.push_back({strTitle, pChild == pActive});
            }
            return entries;
        };
    return 0;
}

// The activated main window gives the keyboard focus to the active document
// window's view, as the system's MDI did, unless it is already there. A main
// window that was disabled (under a modal window) lost its focus, and would
// otherwise hand it to its first document window, which then became active.
void CMDIFrameWnd::OnActivate(UINT nState, CWnd*, BOOL bMinimized) {
    if (nState == WA_INACTIVE || bMinimized)
        return;
    CMDIChildWnd* pChild = MDIGetActive();
    CView* pView = pChild ? pChild->GetActiveView() : nullptr;
    QWidget* pFocus = m_pWidget->focusWidget();
    if (pView && !(pFocus && pChild->GetWidget()->isAncestorOf(pFocus)))
        pView->SetFocus();
}

QWidget* CMDIFrameWnd::GetClientWidget() const {
    return m_pMDIArea ? static_cast<QWidget*>(m_pMDIArea) : CFrameWnd::GetClientWidget();
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetMDIChildren() const {
    std::vector<CMDIChildWnd*> children;
    if (m_pMDIArea)
        for (QMdiSubWindow* pSub : m_pMDIArea->subWindowList(QMdiArea::CreationOrder))
            if (CWnd* pWnd = FromHandle(reinterpret_cast<HWND>(pSub));
                pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
                children.push_back(static_cast<CMDIChildWnd*>(pWnd));
    return children;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    CMDIChildWnd* pActive = nullptr;
    if (m_pMDIArea)
        if (CWnd* pWnd = FromHandle(reinterpret_cast<HWND>(m_pMDIArea->currentSubWindow()));
            pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
            pActive = static_cast<CMDIChildWnd*>(pWnd);
    if (pbMaximized)
        *pbMaximized = pActive && pActive->IsZoomed();
    return pActive;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (m_pMDIArea && pWndActivate)
        m_pMDIArea->setActiveSubWindow(static_cast<QMdiSubWindow*>(pWndActivate->GetWidget()));
    OnChildActivated();
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) {
    pWnd->ShowWindow(SW_SHOWMAXIMIZED);
}
void CMDIFrameWnd::MDIRestore(CWnd* pWnd) {
    pWnd->ShowWindow(SW_RESTORE);
}

void CMDIFrameWnd::MDINext() {
    if (m_pMDIArea)
        m_pMDIArea->activateNextSubWindow();
}

namespace {
// How far each window of a cascade lies below and to the right of the one
// before: one title bar and its frame, so that the title bar above shows.
int CascadeStep(const QWidget* pWindow) {
    const QStyle* pStyle = pWindow->style();
    return pStyle->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pWindow) +
           pStyle->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, pWindow);
}
} // namespace

// A new document window goes where the system's MDI put one: a cascade step
// below and to the right of the window placed before it, or back at the top
// left when it would reach past the client area there, or is the only one.
void CMDIFrameWnd::PlaceNewChild(QMdiSubWindow* pNew) {
    const QRect area = m_pMDIArea->viewport()->rect();
    const QList<QMdiSubWindow*> windows = m_pMDIArea->subWindowList();
    const bool bAlone =
        std::all_of(windows.begin(), windows.end(), [&](QMdiSubWindow* p) { return p == pNew; });
    int nOffset = bAlone ? 0 : m_nNextChildOffset;
    if (nOffset + pNew->width() > area.width() || nOffset + pNew->height() > area.height())
        nOffset = 0;
    pNew->move(nOffset, nOffset);
    m_nNextChildOffset = nOffset + CascadeStep(pNew);
}

// A cascade as the system made it: the windows in the order they were last
// active, each one title bar lower and to the right of the one before, so
// that every title bar shows, with the active window last and in front. All
// have one size, the client area's less the offsets of the windows after the
// first; where that would be too small, the cascade starts again at the top
// left. Minimized windows keep their places.
void CMDIFrameWnd::MDICascade() {
    if (!m_pMDIArea)
        return;
    QMdiSubWindow* pActive = m_pMDIArea->activeSubWindow();
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* pSub : m_pMDIArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (pSub != pActive && pSub->isVisible() && !pSub->isMinimized())
            windows.push_back(pSub);
    if (pActive && pActive->isVisible() && !pActive->isMinimized())
        windows.push_back(pActive);
    if (windows.empty())
        return;
    const int nStep = CascadeStep(windows.front());
    const QRect area = m_pMDIArea->viewport()->rect();
    const QSize minimum = windows.front()->minimumSizeHint();
    const int nRoom = std::min(area.width() - minimum.width(), area.height() - minimum.height());
    const int nPerCascade = std::max(1, nRoom / nStep + 1);
    const int nOffsets = std::min(static_cast<int>(windows.size()), nPerCascade) - 1;
    const QSize size(area.width() - nOffsets * nStep, area.height() - nOffsets * nStep);
    for (size_t i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* pSub = windows[i];
        if (pSub->isMaximized())
            pSub->showNormal();
        const int nOffset = static_cast<int>(i) % nPerCascade * nStep;
        pSub->setGeometry(QRect(QPoint(nOffset, nOffset), size));
        pSub->raise();
    }
    if (pActive)
        m_pMDIArea->setActiveSubWindow(pActive);
}

namespace {
std::vector<CMDIChildWnd*> TileCandidates(const std::vector<CMDIChildWnd*>& children) {
    std::vector<CMDIChildWnd*> tiles;
    for (CMDIChildWnd* pChild : children)
        if (pChild->IsWindowVisible() && !pChild->IsIconic())
            tiles.push_back(pChild);
    return tiles;
}
} // namespace

// Tiles share the client area above the row of minimized windows.
void CMDIFrameWnd::MDITile(int nType) {
    std::vector<CMDIChildWnd*> tiles = TileCandidates(GetMDIChildren());
    if (tiles.empty())
        return;
    for (CMDIChildWnd* pChild : tiles)
        if (pChild->IsZoomed())
            pChild->ShowWindow(SW_RESTORE);
    QRect area = m_pMDIArea->viewport()->rect();
    int n = static_cast<int>(tiles.size());
    for (int i = 0; i < n; ++i) {
        QRect rc = nType == MDITILE_HORIZONTAL
                       ? QRect(0, area.height() * i / n, area.width(),
                               area.height() * (i + 1) / n - area.height() * i / n)
                       : QRect(area.width() * i / n, 0,
                               area.width() * (i + 1) / n - area.width() * i / n, area.height());
        tiles[i]->GetWidget()->setGeometry(rc);
    }
}

// QMdiArea has no arrangement of icons: the minimized windows go in a row
// along the bottom of the client area, left to right in the order they were opened.
void CMDIFrameWnd::MDIIconArrange() {
    QRect area = m_pMDIArea->viewport()->rect();
    int x = 0;
    int y = area.bottom() + 1;
    for (CMDIChildWnd* pChild : GetMDIChildren()) {
        if (!pChild->IsIconic())
            continue;
        QWidget* pWidget = pChild->GetWidget();
        QSize size = pWidget->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        pWidget->move(x, y - size.height());
        x += size.width();
    }
}

void CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        break;
    case ID_WINDOW_CASCADE:
        MDICascade();
        break;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        break;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        break;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) {
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

void CMDIFrameWnd::OnWindowList(UINT nID) {
    std::vector<CMDIChildWnd*> children = GetMDIChildren();
    size_t nIndex = nID - AFX_IDM_FIRST_MDICHILD;
    if (nIndex >= children.size())
        return;
    if (children[nIndex]->IsIconic())
        children[nIndex]->ShowWindow(SW_RESTORE);
    MDIActivate(children[nIndex]);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive ? static_cast<CFrameWnd*>(pActive) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive ? pActive->GetActiveDocument() : nullptr;
}

// The main window's part of the command route: the active document window
// first (its view, the view's document, the child frame), then the main
// window's own map and last the application.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CMDIChildWnd* pActive = MDIGetActive();
        pActive && pActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// "Title - Document" for a document window in its frame, "Title - [Document]"
// while it is maximized, as the system showed a maximized document window.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    CDocument* pDoc = pActive ? pActive->GetActiveDocument() : nullptr;
    if (!bAddToTitle || !(m_dwStyle & FWS_ADDTOTITLE) || !pDoc) {
        UpdateFrameTitleForDocument(nullptr);
        return;
    }
    if (bMaximized)
        UpdateFrameTitleForDocument(CString("[") + pDoc->GetTitle() + "]");
    else
        UpdateFrameTitleForDocument(pDoc->GetTitle());
}

void CMDIFrameWnd::OnUpdateFrameMenu() {
    CMDIChildWnd* pActive = MDIGetActive();
    UINT nIDMenu = pActive && pActive->m_nIDMenuShared ? pActive->m_nIDMenuShared : m_nIDMenu;
    SetMenuResource(nIDMenu);
}

void CMDIFrameWnd::OnChildActivated() {
    if (!m_pWidget)
        return;
    OnUpdateFrameMenu();
    OnUpdateFrameTitle(TRUE);
}
