#include "platform/framework/MDIChildWnd.h"

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    if (!pParentWnd)
        pParentWnd = AfxGetMainWnd();
    if (!pParentWnd || !pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return FALSE;
    m_nIDResource = nIDResource;
    if (!Create(nullptr, nullptr, dwDefaultStyle | WS_CHILD, rectDefault, pParentWnd, 0, pContext))
        return FALSE;
    LoadFrameIcon(nIDResource);
    return TRUE;
}

namespace {
// The document window's system menu closes it with Ctrl+F4, as the old
// system's did. Qt also gives that item the desktop's Close key (Ctrl+W on
// X11), which made the program's own accelerator of that key ambiguous.
void KeepCloseKeyOfTheSystem(QMdiSubWindow* pSubWindow) {
    const QList<QKeySequence> desktopKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (QAction* pAction : pSubWindow->systemMenu()->actions()) {
        const QList<QKeySequence> keys = pAction->shortcuts();
        if (std::any_of(keys.begin(), keys.end(),
                        [&](const QKeySequence& key) { return desktopKeys.contains(key); }))
            pAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
}
} // namespace

// The document window is a sub-window of the main window's MDI area with a
// client widget in which the view fills the space.
QWidget* CMDIChildWnd::CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) {
    auto* pArea = qobject_cast<QMdiArea*>(pParentWidget);
    if (!pArea)
        return nullptr;
    m_pClientWidget = new QWidget;
    auto* pLayout = new QVBoxLayout(m_pClientWidget);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSubWindow = new QMdiSubWindow;
    m_pSubWindow->setWidget(m_pClientWidget);
    KeepCloseKeyOfTheSystem(m_pSubWindow);
    pArea->addSubWindow(m_pSubWindow);
    QSize areaSize = pArea->viewport()->size();
    if (cs.cx > 0 && cs.cy > 0) {
        m_pSubWindow->resize(cs.cx, cs.cy);
    } else {
        m_pSubWindow->resize(std::max(200, areaSize.width() * 3 / 4),
                             std::max(150, areaSize.height() * 3 / 4));
        // The area placed the window for the size it had before; the
        // default place is the cascade's, for the size it has now.
        if (auto* pFrame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(cs.hwndParent)))
            pFrame->PlaceNewChild(m_pSubWindow);
    }
    QObject::connect(m_pSubWindow, &QMdiSubWindow::windowStateChanged,
                     [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                         const auto kinds = Qt::WindowMinimized | Qt::WindowMaximized;
                         if ((oldState & kinds) == (newState & kinds) || !m_pWidget)
                             return;
                         RECT rc;
                         GetClientRect(&rc);
                         SendMessage(WM_SIZE, GetSizeType(), MAKELONG(rc.right, rc.bottom));
                         // The main window's caption names a maximized document in brackets.
                         if (CMDIFrameWnd* pFrame = GetMDIFrame())
                             pFrame->OnUpdateFrameTitle(TRUE);
                     });
    return m_pSubWindow;
}

QWidget* CMDIChildWnd::GetClientWidget() const {
    return m_pClientWidget;
}

UINT CMDIChildWnd::GetSizeType() const {
    if (IsIconic())
        return SIZE_MINIMIZED;
    return IsZoomed() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    CFrameWnd* pFrame = GetParentFrame();
    return pFrame && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
               ? static_cast<CMDIFrameWnd*>(pFrame)
               : nullptr;
}

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize() {
    ShowWindow(SW_SHOWMAXIMIZED);
}
void CMDIChildWnd::MDIRestore() {
    ShowWindow(SW_RESTORE);
}
void CMDIChildWnd::MDIDestroy() {
    DestroyWindow();
}

// -1 is the default: a window shown for the first time opens normally, a
// minimized one is restored, a visible one keeps its state.
void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : (IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL);
    ShowWindow(nCmdShow);
    MDIActivate();
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameMenu();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(bAddToTitle);
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
    CFrameWnd::OnSize(nType, cx, cy);
}

// The sub-window leaves the MDI area only after the window's messages have
// run, so that its view still finds its frames while it is destroyed.
BOOL CMDIChildWnd::DestroyWindow() {
    CMDIFrameWnd* pFrame = GetMDIFrame();
    QMdiSubWindow* pSub = m_pSubWindow;
    m_pSubWindow = nullptr;
    BOOL bDone = CFrameWnd::DestroyWindow(); // deletes this
    if (pFrame && pFrame->GetWidget() && pFrame->GetMDIClient() && pSub) {
        QMdiArea* pArea = pFrame->GetMDIClient();
        pArea->removeSubWindow(pSub);
        QList<QMdiSubWindow*> rest = pArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!rest.isEmpty())
            pArea->setActiveSubWindow(rest.last());
        pFrame->OnChildActivated();
    }
    return bDone;
}
