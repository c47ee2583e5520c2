/*
 * Makes the program's objects reachable over D-Bus and closes them when no container uses them any
 * longer. An item gets a numbered path when one is first asked for; signals go out from that path,
 * while calls back to containers go to the sites recorded in the item's holds. A dropped hold or a
 * client leaving the bus queues a sweep, which closes unheld documents and may then close the
 * program. Both maps are keyed by item pointers, so an item has to be forgotten before it is
 * destroyed.
 */
#include "platform/ole/ObjectServer.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WinUser.h"
#include "platform/framework/Wnd.h"
#include "platform/ole/ClassIdText.h"
#include "platform/ole/ObjectProtocol.h"
#include "platform/ole/OleInit.h"
#include "platform/ole/OleObjectFactory.h"
#include "platform/ole/OleServerDoc.h"
#include "platform/ole/OleServerItem.h"

#include <QCoreApplication>
#include <QDBusServiceWatcher>
#include <QMetaObject>

#include <algorithm>

namespace {

// How long a container may take to save an object that the server asks it to save.
constexpr int kSaveTimeoutMs = 3000;

QString FactoryName(const COleObjectFactory* pFactory) {
    // The digits follow "Class_" because an element of a well-known bus name may not begin with a
    // digit, and braces are not allowed in one at all.
    return QString(kBusNamePrefix) + HexFromCLSID(pFactory->GetClassID()).c_str();
}

void CollectDocuments(std::vector<COleServerDoc*>& docs) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    for (CDocTemplate* pTemplate : pApp->GetTemplates()) {
        POSITION pos = pTemplate->GetFirstDocPosition();
        while (CDocument* pDoc = pTemplate->GetNextDoc(pos))
            if (auto* pServerDoc = dynamic_cast<COleServerDoc*>(pDoc))
                docs.push_back(pServerDoc);
    }
}

} // namespace

// The server lives as long as the program: it is never destroyed, because
// the bus connection must not outlast the Qt application it belongs to.
CObjectServer& CObjectServer::Get() {
    static CObjectServer* pServer = new CObjectServer;
    return *pServer;
}

CObjectServer::CObjectServer() = default;
CObjectServer::~CObjectServer() = default;

QDBusConnection& CObjectServer::Connection() {
    if (!m_pConnection) {
        m_pConnection = std::make_unique<QDBusConnection>(QDBusConnection::sessionBus());
        m_pWatcher = std::make_unique<QDBusServiceWatcher>();
        m_pWatcher->setConnection(*m_pConnection);
        m_pWatcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(m_pWatcher.get(), &QDBusServiceWatcher::serviceUnregistered, this,
                         [this](const QString& strClient) { OnClientGone(strClient); });
    }
    // Tried again on each call until it succeeds. SubPath sends calls for any path below the root
    // to this object, so items need no registration of their own.
    if (!m_bObjectsRegistered && m_pConnection->isConnected())
        m_bObjectsRegistered =
            m_pConnection->registerVirtualObject(kRootPath, this, QDBusConnection::SubPath);
    return *m_pConnection;
}

bool CObjectServer::RegisterFactory(COleObjectFactory* pFactory) {
    QDBusConnection& connection = Connection();
    // The objects are registered before the name is claimed, so a client that finds the name can
    // already reach them. Without a bus this returns false.
    return m_bObjectsRegistered && connection.registerService(FactoryName(pFactory));
}

void CObjectServer::RevokeFactory(COleObjectFactory* pFactory) {
    Connection().unregisterService(FactoryName(pFactory));
}

QString CObjectServer::PathOf(COleServerItem* pItem) {
    auto found = m_paths.find(pItem);
    // Numbers only go up, so the path of a forgotten item finds nothing rather than a newer item.
    if (found == m_paths.end())
        found = m_paths.emplace(pItem, m_nNextPath++).first;
    return QString(kObjectPathPrefix) + QString::number(found->second);
}

COleServerItem* CObjectServer::FindItem(const QString& strPath) const {
    // Whole paths are compared as text, so a path ending in "07" does not find item 7.
    for (const auto& [pItem, nNumber] : m_paths)
        if (strPath == QString(kObjectPathPrefix) + QString::number(nNumber))
            return pItem;
    return nullptr;
}

void CObjectServer::ForgetItem(COleServerItem* pItem) {
    m_paths.erase(pItem);
    m_holds.erase(pItem);
}

bool CObjectServer::IsHeld(const COleServerItem* pItem) const {
    auto found = m_holds.find(const_cast<COleServerItem*>(pItem));
    // An entry can outlive its last hold as an empty list, so finding it is not enough.
    return found != m_holds.end() && !found->second.empty();
}

void CObjectServer::AddHold(COleServerItem* pItem, const QString& strClient,
                            const QString& strSite) {
    // The same client may hold an item several times, and each hold needs its own DropHold: two
    // added and one dropped still leave the item held.
    m_holds[pItem].push_back({strClient, strSite});
    // Sweep passes over documents without this mark, so one that no container ever held is not
    // closed for want of holds.
    if (pItem->GetDocument())
        pItem->GetDocument()->m_bServing = TRUE;
    if (m_pWatcher && !m_pWatcher->watchedServices().contains(strClient))
        m_pWatcher->addWatchedService(strClient);
}

bool CObjectServer::DropHold(COleServerItem* pItem, const QString& strClient) {
    auto found = m_holds.find(pItem);
    if (found == m_holds.end())
        return false;
    auto& holds = found->second;
    auto hold = std::find_if(holds.begin(), holds.end(),
                             [&](const Hold& h) { return h.strClient == strClient; });
    if (hold == holds.end())
        return false;
    // Only the first hold of the client goes. The client stays watched, and its later departure
    // simply finds fewer holds to erase.
    holds.erase(hold);
    ScheduleSweep();
    return true;
}

void CObjectServer::OnClientGone(const QString& strClient) {
    // Only the lists shrink; the map's entries stay, which keeps this loop's iteration valid.
    for (auto& [pItem, holds] : m_holds)
        std::erase_if(holds, [&](const Hold& h) { return h.strClient == strClient; });
    if (m_pWatcher)
        m_pWatcher->removeWatchedService(strClient);
    ScheduleSweep();
}

void CObjectServer::Signal(COleServerItem* pItem, const char* pszName, const QVariantList& args) {
    // An item without a path has no listeners that could know it, and PathOf would give it a
    // number just for this signal.
    if (m_paths.find(pItem) == m_paths.end() || !Connection().isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(PathOf(pItem), kObjectInterface, pszName);
    signal.setArguments(args);
    Connection().send(signal);
}

// The server never waits for a container's answer: a container busy with a
// call of its own to the server would otherwise hold both.
void CObjectServer::CallSites(COleServerItem* pItem, const char* pszMethod,
                              const QVariantList& args) {
    auto found = m_holds.find(pItem);
    if (found == m_holds.end())
        return;
    for (const Hold& hold : found->second) {
        if (hold.strSite.isEmpty() || hold.strSite == "/")
            continue;
        QDBusMessage call = QDBusMessage::createMethodCall(hold.strClient, hold.strSite,
                                                           kClientSiteInterface, pszMethod);
        call.setArguments(args);
        Connection().send(call);
    }
}

void CObjectServer::NotifyDataChanged(COleServerItem* pItem) {
    Signal(pItem, "DataChanged");
}
void CObjectServer::NotifySaved(COleServerItem* pItem) {
    Signal(pItem, "Saved");
}
void CObjectServer::NotifyClosed(COleServerItem* pItem) {
    Signal(pItem, "Closed");
}
void CObjectServer::NotifyRenamed(COleServerItem* pItem, const CString& strPathName) {
    Signal(pItem, "Renamed", {QString::fromUtf8(strPathName.c_str())});
}
void CObjectServer::NotifyShowWindow(COleServerItem* pItem, bool bShown) {
    CallSites(pItem, "OnShowWindow", {bShown});
}
// The containers save while the document is still there to be read: each
// site's call is waited for (a bounded time), and the container's call back
// for the data is served meanwhile.
void CObjectServer::RequestSave(COleServerItem* pItem) {
    auto found = m_holds.find(pItem);
    if (found == m_holds.end())
        return;
    // A copy, because the blocking call below keeps running the event loop: a client may add or
    // drop holds or vanish meanwhile, which would invalidate a reference into the map.
    const std::vector<Hold> holds = found->second;
    for (const Hold& hold : holds) {
        if (hold.strSite.isEmpty() || hold.strSite == "/")
            continue;
        QDBusMessage call = QDBusMessage::createMethodCall(hold.strClient, hold.strSite,
                                                           kClientSiteInterface, "SaveObject");
        // The reply is not examined, so a failed or late container does not keep the next from
        // being asked. Two silent containers cost up to 6 seconds.
        Connection().call(call, QDBus::BlockWithGui, kSaveTimeoutMs);
    }
}

void CObjectServer::ScheduleSweep() {
    // Requests made while a sweep is pending are merged into it.
    if (m_bSweepScheduled || QCoreApplication::instance() == nullptr)
        return;
    m_bSweepScheduled = true;
    // Queued, so that the documents are not closed while the caller, perhaps working on one of
    // them, is still running.
    QMetaObject::invokeMethod(
        this, [this] { Sweep(); }, Qt::QueuedConnection);
}

void CObjectServer::Sweep() {
    // Cleared before the work, so that a hold dropped while a document closes can schedule another
    // sweep.
    m_bSweepScheduled = false;
    std::vector<COleServerDoc*> docs;
    // Gathered beforehand, since closing a document during the walk would change the template list
    // being walked.
    CollectDocuments(docs);
    for (COleServerDoc* pDoc : docs) {
        if (!pDoc->m_bServing)
            continue;
        bool bHeld = false;
        POSITION pos = pDoc->GetStartPosition();
        // One held item is enough to keep the whole document.
        while (COleServerItem* pItem = pDoc->GetNextServerItem(pos))
            bHeld = bHeld || IsHeld(pItem);
        // An embedded document exists for its container alone. One opened for a link counts only
        // while the user cannot see it, so a linked file that the user is looking at stays open
        // after its last hold goes.
        const bool bForContainer =
            pDoc->IsEmbedded() || (pDoc->m_bOpenedForLink && !pDoc->IsVisibleToUser());
        if (!bHeld && bForContainer)
            pDoc->OnCloseDocument();
    }
    docs.clear();
    // Collected afresh, because the earlier list may point to documents that have just been
    // closed.
    CollectDocuments(docs);
    m_bSweepScheduled = false;
    CWnd* pMainWnd = AfxGetMainWnd();
    // The program ends by itself only when no server document is left and the user has not taken
    // control of it.
    if (docs.empty() && !AfxOleGetUserCtrl() && pMainWnd != nullptr)
        pMainWnd->SendMessage(WM_CLOSE);
}
