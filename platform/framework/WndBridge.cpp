/*
 * Turns the Qt events of a window's widget into window messages sent through SendMessage, and maps
 * the window's timer ids to Qt's. Events of watched objects reach eventFilter, which acts only on
 * those of the window's own widget and hands drags to OnDropEvent. A drop packs its local paths
 * into a heap handle that DragQueryFile reads and DragFinish frees. A timer goes from StartTimer
 * through Qt to timerEvent, which looks its window id up again.
 */
#include "platform/framework/WndBridge.h"

#include "platform/framework/Wnd.h"
#include "platform/system/Codepage1252.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QUrl>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

struct HDROP__ {
    std::vector<std::string> names;
};

// The handle owns its own copy of the paths, so it does not depend on the Qt event they came from.
// It lives until DragFinish deletes it, which must happen once.
HDROP AfxMakeDropHandle(const std::vector<std::string>& names) {
    return new HDROP__{names};
}

// Index 0xFFFF asks for the number of files, and an index past the end gives 0. With a buffer the
// result is the number of bytes copied, without the terminator: "abcdef" and cch 4 store "abc" and
// return 3. Without a buffer it is the full length, here 6, so a caller needs one byte more than
// that.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch) {
    if (iFile == 0xFFFF)
        return static_cast<UINT>(hDrop->names.size());
    if (iFile >= hDrop->names.size())
        return 0;
    const std::string& name = hDrop->names[iFile];
    if (lpszFile && cch > 0) {
        size_t n = std::min<size_t>(name.size(), cch - 1);
        std::memcpy(lpszFile, name.data(), n);
        lpszFile[n] = '\0';
        return static_cast<UINT>(n);
    }
    return static_cast<UINT>(name.size());
}

void DragFinish(HDROP hDrop) {
    delete hDrop;
}

CWndBridge::CWndBridge(CWnd* pWnd) : m_pWnd(pWnd) {}

CWndBridge::~CWndBridge() {
    StopAllTimers();
}

void CWndBridge::Watch(QObject* pObject) {
    pObject->installEventFilter(this);
}

void CWndBridge::StartTimer(UINT nIDEvent, UINT nElapse) {
    // An id has one Qt timer at most. Starting it again without this stop would overwrite the map
    // entry and leave the old Qt timer running with nothing left to stop it by.
    StopTimer(nIDEvent);
    // The system's timers never fired early; Qt's default coarse timers may, by
    // up to a twentieth of the interval.
    m_timers[nIDEvent] = startTimer(static_cast<int>(nElapse), Qt::PreciseTimer);
}

bool CWndBridge::StopTimer(UINT nIDEvent) {
    auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end())
        return false;
    killTimer(it->second);
    m_timers.erase(it);
    return true;
}

void CWndBridge::StopAllTimers() {
    for (const auto& [nIDEvent, nQtId] : m_timers)
        killTimer(nQtId);
    m_timers.clear();
}

QString CWndBridge::ToQt(LPCSTR lpsz) {
    // A null pointer counts as empty text.
    std::u16string text = AnsiToUnicode(lpsz ? lpsz : "");
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string CWndBridge::FromQt(const QString& str) {
    return UnicodeToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(str.utf16()),
                                             static_cast<size_t>(str.size())));
}

void CWndBridge::timerEvent(QTimerEvent* pEvent) {
    for (const auto& [nIDEvent, nQtId] : m_timers)
        if (nQtId == pEvent->timerId()) {
            // The handler may start or stop timers and so change m_timers, so the loop must not go
            // on after this call.
            m_pWnd->SendMessage(WM_TIMER, nIDEvent, 0);
            return;
        }
}

namespace {
// The button state of a press already includes the button pressed, so a right press with Shift
// held gives MK_RBUTTON | MK_SHIFT.
UINT MouseFlags(const QMouseEvent* pEvent) {
    UINT nFlags = 0;
    if (pEvent->buttons() & Qt::LeftButton)
        nFlags |= MK_LBUTTON;
    if (pEvent->buttons() & Qt::RightButton)
        nFlags |= MK_RBUTTON;
    if (pEvent->modifiers() & Qt::ShiftModifier)
        nFlags |= MK_SHIFT;
    if (pEvent->modifiers() & Qt::ControlModifier)
        nFlags |= MK_CONTROL;
    return nFlags;
}

// URLs that are not local files are left out, and missing data gives an empty list. The paths are
// UTF-8.
std::vector<std::string> LocalFiles(const QMimeData* pData) {
    std::vector<std::string> names;
    if (pData)
        for (const QUrl& url : pData->urls())
            if (url.isLocalFile())
                names.push_back(url.toLocalFile().toStdString());
    return names;
}
} // namespace

// Without local files the event goes on to the widget. Enter and move events are accepted as well,
// since Qt delivers the drop only to a target that took the drag, but just the drop itself creates
// a handle and sends it.
bool CWndBridge::OnDropEvent(QEvent* pEvent) {
    auto* pDrop = static_cast<QDropEvent*>(pEvent);
    std::vector<std::string> names = LocalFiles(pDrop->mimeData());
    if (names.empty())
        return false;
    if (pEvent->type() == QEvent::Drop) {
        pDrop->acceptProposedAction();
        m_pWnd->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(AfxMakeDropHandle(names)), 0);
    } else {
        pDrop->acceptProposedAction();
    }
    return true;
}

// The events a window's message map may want, as the messages the window knew.
bool CWndBridge::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched != static_cast<QObject*>(m_pWnd->GetWidget()))
        return false;
    switch (pEvent->type()) {
    case QEvent::Resize: {
        auto* pResize = static_cast<QResizeEvent*>(pEvent);
        // The minimized state is tested first, so it wins for a window that is both minimized and
        // maximized.
        UINT nType = m_pWnd->IsIconic()   ? SIZE_MINIMIZED
                     : m_pWnd->IsZoomed() ? SIZE_MAXIMIZED
                                          : SIZE_RESTORED;
        RECT rc;
        m_pWnd->GetClientRect(&rc);
        (void)pResize;
        // The message carries the size of the client area, not the size in the Qt event. Returning
        // false afterwards lets the widget handle the resize too.
        m_pWnd->SendMessage(WM_SIZE, nType, MAKELONG(rc.right, rc.bottom));
        return false;
    }
    case QEvent::Close:
        // The window decides in OnClose whether it really closes.
        pEvent->ignore();
        m_pWnd->SendMessage(WM_CLOSE);
        // Returning true keeps the event from the widget, so it stays ignored and Qt does not
        // close the window by itself.
        return true;
    case QEvent::MouseButtonPress: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pMouse->button() != Qt::RightButton)
            return false;
        QPoint pt = pMouse->position().toPoint();
        // x goes into the low word and y into the high word. The cast to WORD keeps a negative x
        // from spilling into y: -1 becomes 0xFFFF.
        m_pWnd->SendMessage(WM_RBUTTONDOWN, MouseFlags(pMouse),
                            MAKELONG(static_cast<WORD>(pt.x()), static_cast<WORD>(pt.y())));
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return OnDropEvent(pEvent);
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Children hear of their window's activation too; the window's is the message.
        if (m_pWnd->GetWidget()->isWindow())
            m_pWnd->SendMessage(WM_ACTIVATE,
                                pEvent->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE);
        return false;
    case QEvent::ApplicationPaletteChange:
        m_pWnd->SendMessage(WM_SYSCOLORCHANGE);
        return false;
    default:
        return false;
    }
}
