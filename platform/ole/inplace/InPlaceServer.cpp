/*
 * Answers the D-Bus calls that activate a document inside a container's window and run its
 * commands there. Call picks the handler by member name. Activate makes a frame and a session and
 * stores them under the document in m_activations, where later calls find the frame through
 * GetFrame. Deactivate ends an activation, whether the container asks, the session's end callback
 * fires or the caller leaves the bus. The frame is held by handle and looked up at each use, so
 * one closed earlier counts as not active.
 */
#include "platform/ole/inplace/InPlaceServer.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/framework/WinUser.h"
#include "platform/ole/ObjectBytes.h"
#include "platform/ole/ObjectProtocol.h"
#include "platform/ole/OleServerDoc.h"
#include "platform/ole/OleServerItem.h"
#include "platform/ole/inplace/InPlaceInterfaceXml.h"
#include "platform/ole/inplace/InPlaceSession.h"
#include "platform/ole/inplace/OleIPFrameWnd.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QWidget>

namespace {

// Reads four consecutive arguments as left, top, right and bottom: with nFirst 6 it takes
// arguments 6 to 9. The caller must have checked that they exist.
CRect RectOf(const QVariantList& args, int nFirst) {
    return CRect(args[nFirst].toInt(), args[nFirst + 1].toInt(), args[nFirst + 2].toInt(),
                 args[nFirst + 3].toInt());
}

} // namespace

// Like the object server, it lives as long as the program.
CInPlaceServer& CInPlaceServer::Get() {
    static CInPlaceServer* pServer = new CInPlaceServer;
    return *pServer;
}

CInPlaceServer::CInPlaceServer() = default;
CInPlaceServer::~CInPlaceServer() = default;

QString CInPlaceServer::InterfaceXml() {
    return InterfaceElement(kInPlaceInterfaceXml, kInPlaceObjectInterface);
}

COleIPFrameWnd* CInPlaceServer::GetFrame(COleServerDoc* pDoc) const {
    auto found = m_activations.find(pDoc);
    if (found == m_activations.end())
        return nullptr;
    // The cast relies on Activate being the only place that fills the map, with handles of
    // COleIPFrameWnd frames.
    return static_cast<COleIPFrameWnd*>(CWnd::FromHandle(found->second.hWndFrame));
}

QDBusMessage CInPlaceServer::Call(COleServerItem* pItem, const QDBusMessage& message,
                                  const QDBusConnection& connection) {
    const QString strMember = message.member();
    const QVariantList args = message.arguments();
    COleServerDoc* pDoc = pItem->GetDocument();
    if (!pDoc)
        return message.createErrorReply(kErrorNoSuchObject, "The object has no document");
    // Eleven arguments: window, frame, four for the position, four for the border and the site's
    // object path. With any other number the call falls through to the unknown-method reply at the
    // end.
    if (strMember == "ActivateInPlace" && args.size() == 11)
        return Activate(pItem, message, connection);
    // Succeeds even when the document has no activation, so a container may send it twice.
    if (strMember == "DeactivateInPlace") {
        Deactivate(pDoc);
        return message.createReply();
    }
    if (strMember == "GetMenu")
        return GetMenu(pDoc, message);
    if (strMember == "GetCommandStates" && args.size() == 1)
        return GetCommandStates(pDoc, message);
    if (strMember == "DoCommand" && args.size() == 1) {
        COleIPFrameWnd* pFrame = GetFrame(pDoc);
        if (!pFrame)
            return message.createErrorReply(kErrorFailed, "The object is not active in place");
        // SendMessage returns after the command has been handled, so the reply also tells the
        // container that the command is done. The command may have closed the frame, so pFrame
        // must not be used afterwards.
        pFrame->SendMessage(WM_COMMAND, args[0].toUInt(), 0);
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownMethod, "Unknown method " + strMember);
}

QDBusMessage CInPlaceServer::Activate(COleServerItem* pItem, const QDBusMessage& message,
                                      const QDBusConnection& connection) {
    const QVariantList args = message.arguments();
    COleServerDoc* pDoc = pItem->GetDocument();
    // The test is on the frame, not the map entry: an entry whose frame has been closed does not
    // block a new activation and is replaced below.
    if (GetFrame(pDoc))
        return message.createErrorReply(kErrorFailed, "The object is active in place already");
    CInPlaceSession::Request request;
    request.window = args[0].toULongLong();
    request.frame = args[1].toULongLong();
    request.rectPos = RectOf(args, 2);
    request.rectBorder = RectOf(args, 6);
    request.strCaller = message.service();
    request.strSite = qvariant_cast<QDBusObjectPath>(args[10]).path();
    if (request.rectPos.IsRectEmpty())
        return message.createErrorReply(kErrorFailed, "The position is empty");
    // An object is open in its own window or active in place, never both.
    if (pDoc->IsVisibleToUser())
        pDoc->ShowDocument(FALSE);
    COleIPFrameWnd* pFrame = COleIPFrameWnd::CreateForDocument(pDoc->GetDocTemplate(), pDoc);
    if (!pFrame)
        return message.createErrorReply(kErrorFailed, "The object has no in-place frame");
    // The callback captures the document only as a key for Deactivate, which does nothing if the
    // activation has already ended.
    auto pSession =
        std::make_unique<CInPlaceSession>(connection, request, [this, pDoc] { Deactivate(pDoc); });
    if (!pFrame->ActivateInPlace(pSession.get())) {
        // The frame has been given the session's pointer, so it is destroyed here while pSession
        // still exists.
        pFrame->DestroyWindow();
        return message.createErrorReply(kErrorFailed, "The windows cannot take the object");
    }
    // Asking Qt for winId() creates the native window if there is none yet; the container receives
    // this identifier in the reply.
    WId window = pFrame->GetWidget()->winId();
    m_activations[pDoc] = Activation{std::move(pSession), pFrame->GetSafeHwnd()};
    // One watcher serves all callers and is made at the first activation, on that call's
    // connection.
    if (!m_pWatcher) {
        m_pWatcher = std::make_unique<QDBusServiceWatcher>();
        m_pWatcher->setConnection(connection);
        m_pWatcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(m_pWatcher.get(), &QDBusServiceWatcher::serviceUnregistered,
                         [this](const QString& strCaller) { OnCallerGone(strCaller); });
    }
    m_pWatcher->addWatchedService(request.strCaller);
    return message.createReply(QVariant::fromValue(qulonglong(window)));
}

void CInPlaceServer::Deactivate(COleServerDoc* pDoc) {
    auto found = m_activations.find(pDoc);
    if (found == m_activations.end())
        return;
    // The entry leaves the map before the frame is destroyed, so a nested Deactivate for the same
    // document finds nothing and returns. The local copy keeps the session alive until the site
    // has been told.
    Activation activation = std::move(found->second);
    m_activations.erase(found);
    if (CWnd* pFrame = CWnd::FromHandle(activation.hWndFrame))
        pFrame->DestroyWindow();
    activation.pSession->NotifyDeactivated();
}

void CInPlaceServer::OnCallerGone(const QString& strCaller) {
    // The documents are collected first because Deactivate erases from the map, which would
    // invalidate the loop's iterator. One caller may hold several active documents.
    std::vector<COleServerDoc*> docs;
    for (const auto& [pDoc, activation] : m_activations)
        if (activation.pSession->GetCaller() == strCaller)
            docs.push_back(pDoc);
    for (COleServerDoc* pDoc : docs)
        Deactivate(pDoc);
    m_pWatcher->removeWatchedService(strCaller);
}

// The in-place resources of the document's type, as the menu resource holds them.
QDBusMessage CInPlaceServer::GetMenu(COleServerDoc* pDoc, const QDBusMessage& message) const {
    CDocTemplate* pTemplate = pDoc->GetDocTemplate();
    const MenuResource* pMenu = pTemplate ? AfxFindMenu(pTemplate->m_nIDServerResource) : nullptr;
    if (!pMenu)
        return message.createErrorReply(kErrorFailed, "The object has no in-place menu");
    // Three parallel lists in resource order: entry n of each describes item n. An item without
    // text sends an empty string, so the lists stay equally long.
    QList<uint> flags;
    QList<uint> ids;
    QStringList texts;
    for (const MenuItemResource& item : pMenu->items) {
        flags.append(item.nFlags);
        ids.append(item.nID);
        texts.append(QString::fromLatin1(item.pszText ? item.pszText : ""));
    }
    return message.createReply({QVariant::fromValue(flags), QVariant::fromValue(ids), texts});
}

// The same update handlers as the object's own menus and toolbar decide.
QDBusMessage CInPlaceServer::GetCommandStates(COleServerDoc* pDoc,
                                              const QDBusMessage& message) const {
    COleIPFrameWnd* pFrame = GetFrame(pDoc);
    if (!pFrame)
        return message.createErrorReply(kErrorFailed, "The object is not active in place");
    QList<bool> enabled;
    QList<bool> checked;
    for (uint nID : qdbus_cast<QList<uint>>(message.arguments()[0])) {
        // A fresh state for each identifier keeps one command's result from leaking into the next.
        // The replies follow the order of the request.
        CCmdUI state;
        state.m_nID = nID;
        state.DoUpdate(pFrame, TRUE);
        enabled.append(state.m_bEnabled);
        // Only the value 1 counts as checked; any other m_nCheck is reported as unchecked.
        checked.append(state.m_nCheck == 1);
    }
    return message.createReply({QVariant::fromValue(enabled), QVariant::fromValue(checked)});
}
