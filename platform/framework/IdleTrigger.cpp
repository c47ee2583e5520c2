#include "platform/framework/IdleTrigger.h"

#include "platform/framework/Wnd.h"
#include "platform/framework/WndBridge.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>

namespace {
CIdleTrigger::Filter* g_pFilter = nullptr;
} // namespace

// Watches every event of the application for the ones that can change what
// the idle work shows, and runs the work when the dispatcher is about to wait.
class CIdleTrigger::Filter : public QObject {
public:
    explicit Filter(std::function<void()> onIdle) : m_onIdle(std::move(onIdle)) {
        qApp->installEventFilter(this);
        m_blockConnection = QObject::connect(QAbstractEventDispatcher::instance(),
                                             &QAbstractEventDispatcher::aboutToBlock,
                                             [this] { OnAboutToBlock(); });
        m_clipboardConnection = QObject::connect(QApplication::clipboard(),
                                                 &QClipboard::dataChanged, [this] { Request(); });
    }
    ~Filter() override {
        QObject::disconnect(m_blockConnection);
        QObject::disconnect(m_clipboardConnection);
    }

    void Request() {
        if (!m_bInIdle)
            m_bPending = true;
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (!m_bPending && CountsAsActivity(pWatched, pEvent))
            Request();
        return false;
    }

private:
    // A window's own timer or posted message: the bridge of its widget holds
    // the timers, the widget receives what was posted to the window.
    static bool IsWindowObject(QObject* pWatched) {
        if (dynamic_cast<CWndBridge*>(pWatched))
            return true;
        return pWatched->isWidgetType() &&
               CWnd::FromHandle(reinterpret_cast<HWND>(static_cast<QWidget*>(pWatched)));
    }

    // Input and what follows from it, requests from outside and the
    // windows' own timers; a mouse that moves without changing place does not
    // count, as it never did.
    bool CountsAsActivity(QObject* pWatched, QEvent* pEvent) {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Drop:
        case QEvent::SockAct:
            return true;
        case QEvent::MetaCall:
        case QEvent::Timer:
            return IsWindowObject(pWatched);
        case QEvent::MouseMove: {
            const QPoint ptCursor = QCursor::pos();
            const bool bMoved = ptCursor != m_ptLastCursor;
            m_ptLastCursor = ptCursor;
            return bMoved;
        }
        default:
            return false;
        }
    }

    // What the idle work itself sets off does not call for more idle work.
    void OnAboutToBlock() {
        if (!m_bPending || m_bInIdle)
            return;
        m_bPending = false;
        m_bInIdle = true;
        m_onIdle();
        m_bInIdle = false;
    }

    std::function<void()> m_onIdle;
    QMetaObject::Connection m_blockConnection;
    QMetaObject::Connection m_clipboardConnection;
    QPoint m_ptLastCursor;
    bool m_bPending = true;
    bool m_bInIdle = false;
};

CIdleTrigger::CIdleTrigger(std::function<void()> onIdle)
    : m_pFilter(std::make_unique<Filter>(std::move(onIdle))) {
    g_pFilter = m_pFilter.get();
}

CIdleTrigger::~CIdleTrigger() {
    if (g_pFilter == m_pFilter.get())
        g_pFilter = nullptr;
}

void AfxRequestIdle() {
    if (g_pFilter)
        g_pFilter->Request();
}
