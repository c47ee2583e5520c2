/*
 * Runs one object's activation in place, from the request to the server until the container has
 * its window to itself again. Activate exports the site, passes the server the window ids and
 * rectangles, then merges the menus and gives the object's window the keyboard. Meanwhile the
 * server's requests arrive through the site, and menu choices go back to it as command numbers.
 * Whether the container, the server or the loss of the server ends it, the path leads through
 * OnEnded, which m_bActive lets run once per activation.
 */
#include "InPlaceActivation.h"

#include "EmbeddedObject.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

const char kInPlaceObject[] = "org.compound.InPlaceObject";
constexpr int kCallTimeoutMs = 10000;
// The flags of the menu description, as in a menu resource.
constexpr uint kGrayed = 0x0001;
constexpr uint kPopup = 0x0010;
// Marks the last entry of a level. On a popup it ends the level the popup stands in, not the
// popup's own items.
constexpr uint kEnd = 0x0080;
constexpr uint kSeparator = 0x0800;

int g_nNextSite = 1;

} // namespace

InPlaceSite::InPlaceSite(InPlaceActivation* pActivation) : m_pActivation(pActivation) {}

// Only the height at the top is used, as the tool room lies there; space asked for at the other
// sides is ignored.
void InPlaceSite::SetBorderSpace(int, int nTop, int, int) {
    m_pActivation->OnBorderSpace(nTop);
}

void InPlaceSite::OnPosRectChange(int nLeft, int nTop, int nRight, int nBottom) {
    // On the bus the right and bottom edges lie just outside the rectangle, but QRect counts them
    // as inside. Left 100 and right 300 become 100 to 299, a width of 200; Activate adds the 1
    // back.
    m_pActivation->OnPosRectChange(QRect(QPoint(nLeft, nTop), QPoint(nRight - 1, nBottom - 1)));
}

// Goes straight to OnEnded, so the server is not asked to deactivate what it has just ended.
void InPlaceSite::OnInPlaceDeactivate() {
    m_pActivation->OnEnded();
}

InPlaceActivation::InPlaceActivation(QMainWindow* pWindow, QWidget* pToolRoom, QWidget* pPage,
                                     EmbeddedObject* pObject)
    : m_pWindow(pWindow), m_pToolRoom(pToolRoom), m_pPage(pPage), m_pObject(pObject), m_site(this) {
    // A server that goes ends the activation: its window, tools and menus are gone.
    connect(pObject, &EmbeddedObject::ServerGone, this, &InPlaceActivation::OnEnded);
}

// Ended can be emitted from here when the object is still active. The window, tool room, page and
// object are not owned and must still exist then.
InPlaceActivation::~InPlaceActivation() {
    Deactivate();
}

bool InPlaceActivation::Activate(const QRect& rectPos, QString& strError) {
    if (!m_pObject->IsConnected()) {
        strError = "The object's server is not running.";
        return false;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_strSitePath = QString("/inplace/%1").arg(g_nNextSite++);
    bus.registerObject(m_strSitePath, &m_site, QDBusConnection::ExportAllSlots);
    // The tools may go anywhere below the menu bar.
    const QPoint ptTools = m_pToolRoom->mapTo(m_pWindow, QPoint(0, 0));
    // Built from a corner point, so right() is the window's width itself, already the outer edge.
    // That is why it is sent without the 1 added to the position rectangle.
    const QRect rectBorder(ptTools, QPoint(m_pWindow->width(), m_pWindow->height()));
    QDBusMessage call = QDBusMessage::createMethodCall(m_pObject->Owner(), m_pObject->Path(),
                                                       kInPlaceObject, "ActivateInPlace");
    // The position is in the page's coordinates, the border in those of the main window.
    call.setArguments({qulonglong(m_pPage->winId()), qulonglong(m_pWindow->winId()), rectPos.left(),
                       rectPos.top(), rectPos.right() + 1, rectPos.bottom() + 1, rectBorder.left(),
                       rectBorder.top(), rectBorder.right(), rectBorder.bottom(),
                       QVariant::fromValue(QDBusObjectPath(m_strSitePath))});
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        strError = reply.errorMessage();
        bus.unregisterObject(m_strSitePath);
        return false;
    }
    m_rectPos = rectPos;
    // An answer without a window id gives 0, and FocusObject then does nothing.
    m_objectWindow = reply.arguments().value(0).toULongLong();
    m_bActive = true;
    MergeMenus();
    m_pWindow->installEventFilter(this);
    FocusObject();
    return true;
}

void InPlaceActivation::Deactivate() {
    if (!m_bActive)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(m_pObject->Owner(), m_pObject->Path(),
                                                       kInPlaceObject, "DeactivateInPlace");
    QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    // Runs even if the call failed. Should the server send its own notice as well, the later of
    // the two finds m_bActive cleared.
    OnEnded();
}

void InPlaceActivation::FocusObject() {
    auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The interface is null when Qt does not run on X11.
    if (!pX11 || m_objectWindow == 0)
        return;
    xcb_set_input_focus(pX11->connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(m_objectWindow),
                        XCB_CURRENT_TIME);
    // xcb buffers requests, so without the flush the focus change could wait for some later one.
    xcb_flush(pX11->connection());
}

bool InPlaceActivation::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Put off to the next turn of the event loop, so that Qt finishes its own handling of the
    // activation first and does not take the focus back.
    if (pWatched == m_pWindow && pEvent->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { FocusObject(); });
    return false;
}

void InPlaceActivation::OnBorderSpace(int nTop) {
    m_pToolRoom->setFixedHeight(nTop);
}

void InPlaceActivation::OnPosRectChange(const QRect& rectPos) {
    m_rectPos = rectPos;
    m_pObject->SetPixelSize(rectPos.size());
}

// Once only: the container's request and the server's notice both end here.
void InPlaceActivation::OnEnded() {
    if (!m_bActive)
        return;
    // Cleared first, because Refresh and Ended below run other objects' slots, and a Deactivate
    // from one of them must return at once.
    m_bActive = false;
    m_pWindow->removeEventFilter(this);
    RestoreMenus();
    m_pToolRoom->setFixedHeight(0);
    QDBusConnection::sessionBus().unregisterObject(m_strSitePath);
    m_pObject->Refresh();
    emit Ended();
}

// The container's File menu, the object's popups up to its first separator,
// the container's Object menu, and the object's popups after its second.
void InPlaceActivation::MergeMenus() {
    QDBusMessage call = QDBusMessage::createMethodCall(m_pObject->Owner(), m_pObject->Path(),
                                                       kInPlaceObject, "GetMenu");
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 3)
        return;
    const auto flags = qdbus_cast<QList<uint>>(reply.arguments()[0]);
    const auto ids = qdbus_cast<QList<uint>>(reply.arguments()[1]);
    const QStringList texts = reply.arguments()[2].toStringList();
    // One index reads all three lists, so their lengths must agree.
    if (flags.size() != ids.size() || flags.size() != texts.size())
        return;
    QMenuBar* pBar = m_pWindow->menuBar();
    m_ownMenus = pBar->actions();
    // Removing an action does not delete it; m_ownMenus keeps them for RestoreMenus.
    for (QAction* pAction : m_ownMenus)
        pBar->removeAction(pAction);
    auto own = [this](const QString& strText) -> QAction* {
        for (QAction* pAction : m_ownMenus)
            if (pAction->text() == strText)
                return pAction;
        return nullptr;
    };
    if (QAction* pFile = own("&File"))
        pBar->addAction(pFile);
    int nGroup = 0;
    // For Edit with its items, two separators and Help with its items, the bar becomes File, Edit,
    // Object, Help. BuildPopup moves i past a popup's items; only separators step it here.
    for (qsizetype i = 0; i < flags.size();) {
        const uint nFlags = flags[i];
        if (nFlags & kSeparator) {
            ++i;
            // The container's own group goes at the first separator.
            if (++nGroup == 1)
                if (QAction* pObjectMenu = own("&Object"))
                    pBar->addAction(pObjectMenu);
        } else {
            QMenu* pPopup = BuildPopup(flags, ids, texts, i);
            m_objectMenus.append(pPopup);
            pBar->addMenu(pPopup);
        }
        // nFlags was read before BuildPopup moved i, so this tests the popup's own entry and not
        // its last item.
        if (nFlags & kEnd)
            break;
    }
}

// nIndex: the popup's entry; afterwards the entry after its last item.
QMenu* InPlaceActivation::BuildPopup(const QList<uint>& flags, const QList<uint>& ids,
                                     const QStringList& texts, qsizetype& nIndex) {
    auto* pPopup = new QMenu(texts[nIndex], m_pWindow);
    connect(pPopup, &QMenu::aboutToShow, this, [this, pPopup] { UpdatePopup(pPopup); });
    ++nIndex;
    while (nIndex < flags.size()) {
        const uint nFlags = flags[nIndex];
        if (nFlags & kPopup) {
            // The nested call leaves nIndex behind the inner popup's last item, so this branch
            // must not step it again.
            pPopup->addMenu(BuildPopup(flags, ids, texts, nIndex));
        } else {
            if (nFlags & kSeparator) {
                pPopup->addSeparator();
            } else {
                QAction* pAction = pPopup->addAction(texts[nIndex]);
                const uint nID = ids[nIndex];
                // UpdatePopup reads the number back from here to ask for the item's state.
                pAction->setData(nID);
                pAction->setEnabled(!(nFlags & kGrayed));
                connect(pAction, &QAction::triggered, this, [this, nID] {
                    // The command may open a dialog of the server's: never wait for it.
                    QDBusMessage call = QDBusMessage::createMethodCall(
                        m_pObject->Owner(), m_pObject->Path(), kInPlaceObject, "DoCommand");
                    call.setArguments({nID});
                    QDBusConnection::sessionBus().asyncCall(call, kCallTimeoutMs);
                });
            }
            ++nIndex;
        }
        if (nFlags & kEnd)
            break;
    }
    return pPopup;
}

// The object's update handlers decide what is enabled and checked.
void InPlaceActivation::UpdatePopup(QMenu* pPopup) {
    QList<uint> ids;
    QList<QAction*> actions;
    // Submenus are left out, since each asks for its own items when it opens. Both lists grow
    // together, so answer i belongs to actions[i].
    for (QAction* pAction : pPopup->actions())
        if (!pAction->isSeparator() && !pAction->menu()) {
            ids.append(pAction->data().toUInt());
            actions.append(pAction);
        }
    QDBusMessage call = QDBusMessage::createMethodCall(m_pObject->Owner(), m_pObject->Path(),
                                                       kInPlaceObject, "GetCommandStates");
    call.setArguments({QVariant::fromValue(ids)});
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    // Without a usable answer the items keep the states they had.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return;
    const auto enabled = qdbus_cast<QList<bool>>(reply.arguments()[0]);
    const auto checked = qdbus_cast<QList<bool>>(reply.arguments()[1]);
    for (qsizetype i = 0; i < actions.size() && i < enabled.size() && i < checked.size(); ++i) {
        actions[i]->setEnabled(enabled[i]);
        // An item is checkable only while the server reports it checked; otherwise it goes back to
        // being a plain one.
        actions[i]->setCheckable(checked[i]);
        actions[i]->setChecked(checked[i]);
    }
}

void InPlaceActivation::RestoreMenus() {
    QMenuBar* pBar = m_pWindow->menuBar();
    for (QAction* pAction : pBar->actions())
        pBar->removeAction(pAction);
    // The object's menus are deleted only after their actions have left the bar; the container's
    // own are never deleted here.
    qDeleteAll(m_objectMenus);
    m_objectMenus.clear();
    for (QAction* pAction : m_ownMenus)
        pBar->addAction(pAction);
    m_ownMenus.clear();
}
