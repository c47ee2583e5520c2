#include "platform/framework/Wnd.h"

#include "platform/framework/ControlText.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/WndBridge.h"
#include "platform/framework/WndClass.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontRealizer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {
// Every live window by its widget: the handle of a window is its widget.
std::unordered_map<QWidget*, CWnd*>& HandleMap() {
    static std::unordered_map<QWidget*, CWnd*> map;
    return map;
}
} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    *m_pAlive = false;
    if (m_pWidget) {
        // A window object destroyed before its window: the window goes with it,
        // without the self-deletion of PostNcDestroy.
        QWidget* pWidget = m_pWidget;
        DetachWidget();
        delete pWidget;
    }
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    auto it = HandleMap().find(reinterpret_cast<QWidget*>(hWnd));
    return it == HandleMap().end() ? nullptr : it->second;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

QWidget* CWnd::CreateWidget(QWidget* pParentWidget, const CREATESTRUCT&) {
    return new QWidget(pParentWidget);
}

QWidget* CWnd::GetClientWidget() const {
    return m_pWidget;
}

void CWnd::AttachWidget(QWidget* pWidget, UINT nID, DWORD dwStyle) {
    m_pWidget = pWidget;
    m_nID = nID;
    m_dwStyle = dwStyle;
    m_hWnd = reinterpret_cast<HWND>(pWidget);
    HandleMap()[pWidget] = this;
    InstallBridge();
}

void CWnd::DetachWidget() {
    if (!m_pWidget)
        return;
    // The bridge may be inside one of its own event handlers: it stops
    // delivering now and goes once the handlers have returned.
    m_pWidget->removeEventFilter(m_pBridge.get());
    m_pBridge->StopAllTimers();
    m_pBridge.release()->deleteLater();
    HandleMap().erase(m_pWidget);
    m_pWidget = nullptr;
    m_hWnd = nullptr;
}

void CWnd::InstallBridge() {
    m_pBridge = std::make_unique<CWndBridge>(this);
    m_pBridge->Watch(m_pWidget);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    CREATESTRUCT cs;
    cs.lpCreateParams = pContext;
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = static_cast<INT16>(rect.right - rect.left);
    cs.cy = static_cast<INT16>(rect.bottom - rect.top);
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszWindowName;
    if (!PreCreateWindow(cs))
        return FALSE;
    QWidget* pParentWidget = pParentWnd ? pParentWnd->GetClientWidget() : nullptr;
    QWidget* pWidget = CreateWidget(pParentWidget, cs);
    if (!pWidget)
        return FALSE;
    AttachWidget(pWidget, nID, static_cast<DWORD>(cs.style));
    AfxApplyWndClass(this, lpszClassName);
    if (cs.cx > 0 && cs.cy > 0)
        pWidget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    if (cs.lpszName)
        pWidget->setWindowTitle(CWndBridge::ToQt(cs.lpszName));
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // A failed Create leaves the object to its creator, who deletes it.
        m_bCreateFailed = TRUE;
        DestroyWindow();
        m_bCreateFailed = FALSE;
        return FALSE;
    }
    if ((m_dwStyle & WS_VISIBLE) && (m_dwStyle & WS_CHILD))
        pWidget->show();
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_pWidget)
        return FALSE;
    SendMessage(WM_DESTROY);
    // Child windows are destroyed first, each with its own messages.
    std::vector<QWidget*> children;
    for (QWidget* pChild : m_pWidget->findChildren<QWidget*>())
        children.push_back(pChild);
    for (QWidget* pChild : children)
        if (CWnd* pChildWnd = FromHandle(reinterpret_cast<HWND>(pChild)))
            pChildWnd->DestroyWindow();
    if (!m_pWidget)
        return TRUE;
    QWidget* pWidget = m_pWidget;
    DetachWidget();
    pWidget->hide();
    // The widget may be inside one of its own event handlers: it goes once they return.
    pWidget->deleteLater();
    if (!m_bCreateFailed)
        PostNcDestroy();
    return TRUE;
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!m_pWidget)
        return FALSE;
    BOOL bWasVisible = m_pWidget->isVisible();
    switch (nCmdShow) {
    case SW_HIDE:
        m_pWidget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        m_pWidget->showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        m_pWidget->showMinimized();
        break;
    case SW_SHOWNORMAL:
        m_pWidget->showNormal();
        break;
    case SW_RESTORE:
        // A window minimized from maximized comes back maximized.
        if (m_pWidget->isMinimized() && m_pWidget->isMaximized())
            m_pWidget->showMaximized();
        else
            m_pWidget->showNormal();
        break;
    default:
        m_pWidget->show();
        break;
    }
    return bWasVisible;
}

// A dialog shown a moment ago during a long command (a progress window) is
// not yet on the screen: the window system maps it with events of its own.
// Those are let through, for a bounded time and without the user's input or
// the sockets' requests, so that the dialog is really painted now.
void CWnd::UpdateWindow() {
    if (!m_pWidget || !m_pWidget->isVisible())
        return;
    QWindow* pWindow = m_pWidget->window()->windowHandle();
    if (pWindow && pWindow->type() == Qt::Dialog && !pWindow->isExposed()) {
        QElapsedTimer waited;
        waited.start();
        const QEventLoop::ProcessEventsFlags flags =
            QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
        while (!pWindow->isExposed() && waited.elapsed() < 1000)
            QCoreApplication::processEvents(flags, 20);
    }
    m_pWidget->repaint();
}

void CWnd::Invalidate(BOOL) {
    if (m_pWidget)
        m_pWidget->update();
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    QWidget* pClient = GetClientWidget();
    QSize size = pClient ? pClient->size() : QSize();
    *lpRect = CRect(0, 0, size.width(), size.height());
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    if (!m_pWidget) {
        *lpRect = CRect();
        return;
    }
    // A window's frame is placed on the screen already, a child's in its parent.
    QRect rc = m_pWidget->frameGeometry();
    if (!m_pWidget->isWindow() && m_pWidget->parentWidget())
        rc.moveTopLeft(m_pWidget->parentWidget()->mapToGlobal(rc.topLeft()));
    *lpRect = CRect(rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL) {
    if (m_pWidget)
        m_pWidget->setGeometry(x, y, nWidth, nHeight);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}

void CWnd::SetWindowText(LPCSTR lpszString) {
    if (m_pWidget)
        AfxSetWidgetText(m_pWidget, CWndBridge::ToQt(lpszString));
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    m_pFont = pFont;
    LOGFONT lf;
    if (!m_pWidget || !pFont || !pFont->GetLogFont(&lf))
        return;
    m_pWidget->setFont(AfxScreenFont(lf));
    if (bRedraw)
        m_pWidget->update();
}

void CWnd::GetWindowText(CString& rString) const {
    rString = m_pWidget ? CString(CWndBridge::FromQt(AfxGetWidgetText(m_pWidget))) : CString();
}

int CWnd::GetWindowTextLength() const {
    CString str;
    GetWindowText(str);
    return str.GetLength();
}

CWnd* CWnd::GetParent() const {
    for (QWidget* p = m_pWidget ? m_pWidget->parentWidget() : nullptr; p; p = p->parentWidget())
        if (CWnd* pWnd = FromHandle(reinterpret_cast<HWND>(p)))
            return pWnd;
    return nullptr;
}

void CWnd::SetOwner(CWnd* pOwnerWnd) {
    m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

// The owner is looked up by its handle, so an owner that is gone is no owner.
CWnd* CWnd::GetOwner() const {
    if (m_hWndOwner)
        return FromHandle(m_hWndOwner);
    return GetParent();
}

CFrameWnd* CWnd::GetParentFrame() const {
    for (CWnd* pWnd = GetParent(); pWnd; pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(UINT nID) const {
    if (!m_pWidget)
        return nullptr;
    for (QWidget* pChild : m_pWidget->findChildren<QWidget*>())
        if (CWnd* pWnd = FromHandle(reinterpret_cast<HWND>(pChild)); pWnd && pWnd->m_nID == nID)
            return pWnd;
    return nullptr;
}

void CWnd::BringWindowToTop() {
    if (m_pWidget) {
        m_pWidget->raise();
        m_pWidget->activateWindow();
    }
}

void CWnd::SetFocus() {
    if (m_pWidget)
        m_pWidget->setFocus();
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
    if (m_pWidget)
        m_pWidget->setAcceptDrops(bAccept);
}

BOOL CWnd::IsWindowVisible() const {
    return m_pWidget && m_pWidget->isVisible();
}
BOOL CWnd::IsWindowEnabled() const {
    return m_pWidget && m_pWidget->isEnabled();
}

// Disabling a window takes the keyboard focus from the control inside it
// (or from the control it gives the focus to when it is active again, when
// a window of its own, such as a progress window, has the focus now).
// Enabling it gives that control the focus back and makes the window active
// again unless another window of the program is, as the system does when a
// window disabled for a job becomes usable.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    static std::map<QWidget*, QPointer<QWidget>> focusWhenDisabled;
    BOOL bWasDisabled = m_pWidget && !m_pWidget->isEnabled();
    if (!m_pWidget)
        return bWasDisabled;
    if (!bEnable && !bWasDisabled) {
        QWidget* pFocus = QApplication::focusWidget();
        if (!pFocus || !m_pWidget->isAncestorOf(pFocus))
            pFocus = m_pWidget->focusWidget();
        if (pFocus && pFocus != m_pWidget)
            focusWhenDisabled[m_pWidget] = pFocus;
    }
    m_pWidget->setEnabled(bEnable);
    if (!bEnable)
        return bWasDisabled;
    auto it = focusWhenDisabled.find(m_pWidget);
    if (it == focusWhenDisabled.end())
        return bWasDisabled;
    QPointer<QWidget> pFocus = it->second;
    focusWhenDisabled.erase(it);
    if (!pFocus || !pFocus->isEnabled() || !m_pWidget->isAncestorOf(pFocus))
        return bWasDisabled;
    pFocus->setFocus(Qt::ActiveWindowFocusReason);
    QWidget* pActive = QApplication::activeWindow();
    if (m_pWidget->isWindow() && (!pActive || pActive->parentWidget() == m_pWidget))
        m_pWidget->activateWindow();
    return bWasDisabled;
}

BOOL CWnd::IsIconic() const {
    return m_pWidget && m_pWidget->isMinimized();
}
// A minimized window is not zoomed, even when it restores to maximized.
BOOL CWnd::IsZoomed() const {
    return m_pWidget && m_pWidget->isMaximized() && !m_pWidget->isMinimized();
}

// Positions are those of the widget without the window manager's frame, so
// that a placement read and applied again puts the window back exactly.
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    if (!m_pWidget)
        return FALSE;
    QRect rc = m_pWidget->isWindow() ? m_pWidget->normalGeometry() : m_pWidget->geometry();
    if (rc.isEmpty())
        rc = m_pWidget->geometry();
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags =
        m_pWidget->isMinimized() && m_pWidget->isMaximized() ? WPF_RESTORETOMAXIMIZED : 0;
    lpwndpl->showCmd = IsIconic()   ? SW_SHOWMINIMIZED
                       : IsZoomed() ? SW_SHOWMAXIMIZED
                                    : SW_SHOWNORMAL;
    // Minimized windows have no icon position here, and maximized ones take
    // the whole screen: neither position was set.
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    lpwndpl->rcNormalPosition = CRect(rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
    if (!m_pWidget)
        return FALSE;
    const RECT& rc = lpwndpl->rcNormalPosition;
    if (IsZoomed() || IsIconic())
        m_pWidget->showNormal();
    m_pWidget->setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    bool bMinimized = lpwndpl->showCmd == SW_SHOWMINIMIZED || lpwndpl->showCmd == SW_MINIMIZE;
    if (bMinimized && (lpwndpl->flags & WPF_RESTORETOMAXIMIZED)) {
        m_pWidget->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        m_pWidget->show();
        return TRUE;
    }
    ShowWindow(lpwndpl->showCmd);
    return TRUE;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    if (!m_pWidget)
        return;
    CWnd* pOwner = pAlternateOwner ? pAlternateOwner : GetParent();
    QRect screen = QApplication::primaryScreen()->availableGeometry();
    QRect area = pOwner && pOwner->m_pWidget ? pOwner->m_pWidget->frameGeometry() : screen;
    if (pOwner && pOwner->m_pWidget && !pOwner->m_pWidget->isWindow())
        area.moveTopLeft(pOwner->m_pWidget->parentWidget()->mapToGlobal(area.topLeft()));
    QRect rc = m_pWidget->frameGeometry();
    rc.moveCenter(area.center());
    if (!m_pWidget->isWindow()) {
        if (QWidget* pParent = m_pWidget->parentWidget())
            rc.moveTopLeft(pParent->mapFromGlobal(rc.topLeft()));
        m_pWidget->move(rc.topLeft());
        return;
    }
    // A window that would stick out of the screen is moved back inside, its
    // top-left corner last so that the caption stays reachable.
    rc.moveRight(std::min(rc.right(), screen.right()));
    rc.moveBottom(std::min(rc.bottom(), screen.bottom()));
    rc.moveLeft(std::max(rc.left(), screen.left()));
    rc.moveTop(std::max(rc.top(), screen.top()));
    // The frame's place is set through the client area's, which every
    // platform honours exactly.
    QPoint client =
        rc.topLeft() + (m_pWidget->geometry().topLeft() - m_pWidget->frameGeometry().topLeft());
    m_pWidget->setGeometry(QRect(client, m_pWidget->size()));
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    if (!m_pWidget)
        return FALSE;
    if (!(nFlags & SWP_NOMOVE))
        m_pWidget->move(x, y);
    if (!(nFlags & SWP_NOSIZE))
        m_pWidget->resize(cx, cy);
    if (!(nFlags & SWP_NOZORDER) && pWndInsertAfter && pWndInsertAfter->m_pWidget)
        m_pWidget->stackUnder(pWndInsertAfter->m_pWidget);
    if (nFlags & SWP_SHOWWINDOW)
        m_pWidget->show();
    if (nFlags & SWP_HIDEWINDOW)
        m_pWidget->hide();
    if ((nFlags & SWP_SHOWWINDOW) && !(nFlags & SWP_NOACTIVATE))
        m_pWidget->activateWindow();
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    if (!m_pWidget)
        return nullptr;
    // Only the direct children are the dialog's controls.
    for (QWidget* pChild : m_pWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (CWnd* pWnd = FromHandle(reinterpret_cast<HWND>(pChild));
            pWnd && pWnd->m_nID == static_cast<UINT>(nID))
            return pWnd;
    return nullptr;
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) {
    if (CWnd* pWnd = GetDlgItem(nID))
        pWnd->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    rString.Empty();
    if (CWnd* pWnd = GetDlgItem(nID))
        pWnd->GetWindowText(rString);
    return rString.GetLength();
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    CWnd* pOld = FromHandle(hWnd);
    if (!pOld || m_pWidget)
        return FALSE;
    QWidget* pWidget = pOld->m_pWidget;
    UINT nID = pOld->m_nID;
    DWORD dwStyle = pOld->m_dwStyle;
    pOld->DetachWidget();
    AttachWidget(pWidget, nID, dwStyle);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    CWnd* pControl = pParent ? pParent->GetDlgItem(nID) : nullptr;
    return pControl && SubclassWindow(pControl->m_hWnd);
}

CWnd* CWnd::GetFocus() {
    for (QWidget* p = QApplication::focusWidget(); p; p = p->parentWidget())
        if (CWnd* pWnd = FromHandle(reinterpret_cast<HWND>(p)))
            return pWnd;
    return nullptr;
}

UINT CWnd::SetTimer(UINT nIDEvent, UINT nElapse, void (*)()) {
    if (!m_pBridge)
        return 0;
    m_pBridge->StartTimer(nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT nIDEvent) {
    return m_pBridge && m_pBridge->StopTimer(nIDEvent);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_pWidget)
        return FALSE;
    HWND hWnd = m_hWnd;
    QTimer::singleShot(0, m_pWidget, [hWnd, message, wParam, lParam] {
        if (CWnd* pWnd = FromHandle(hWnd))
            pWnd->SendMessage(message, wParam, lParam);
    });
    return TRUE;
}

// The list is taken first: a window may go while its message is handled.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_pWidget)
        return;
    std::vector<HWND> descendants;
    for (QWidget* pChild : m_pWidget->findChildren<QWidget*>())
        if (FromHandle(reinterpret_cast<HWND>(pChild)))
            descendants.push_back(reinterpret_cast<HWND>(pChild));
    for (HWND hWnd : descendants)
        if (CWnd* pWnd = FromHandle(hWnd))
            pWnd->SendMessage(message, wParam, lParam);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

namespace {
int g_nHandlersRunning = 0;
} // namespace

BOOL CWnd::IsInMessageHandler() {
    return g_nHandlersRunning > 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    struct HandlerScope {
        HandlerScope() { ++g_nHandlersRunning; }
        ~HandlerScope() { --g_nHandlersRunning; }
    } scope;
    // A handler may destroy the window object (closing deletes a frame).
    std::shared_ptr<bool> pAlive = m_pAlive;
    CurrentMsg saved = m_currentMsg;
    m_currentMsg = {message, wParam, lParam};
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult) && *pAlive)
        lResult = DefWindowProc(message, wParam, lParam);
    if (*pAlive)
        m_currentMsg = saved;
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        *pResult = OnCommand(wParam, lParam);
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message);
    if (!pEntry)
        return FALSE;
    *pResult = pEntry->pfn(this, AFX_MSGCALL{0, 0, wParam, lParam, nullptr});
    return TRUE;
}

// WM_COMMAND carries the id in the low word of wParam and the notification
// code in the high word; lParam is the control's handle for a notification
// and 0 for a command from a menu or accelerator.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(static_cast<DWORD>(wParam));
    int nCode = lParam ? static_cast<int>(HIWORD(static_cast<DWORD>(wParam))) : CN_COMMAND;
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

void CWnd::NotifyParent(UINT nCode) {
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND,
                             MAKELONG(static_cast<WORD>(m_nID), static_cast<WORD>(nCode)),
                             reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_CLOSE)
        DestroyWindow();
    else if (message == WM_DROPFILES)
        DragFinish(reinterpret_cast<HDROP>(wParam));
    return 0;
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

int CWnd::OnCreate(LPCREATESTRUCT) {
    return static_cast<int>(Default());
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnTimer(UINT) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnDropFiles(HDROP) {
    Default();
}
void CWnd::OnSysColorChange() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
