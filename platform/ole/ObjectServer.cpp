#include "platform/ole/ObjectServer.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/EditView.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WinUser.h"
#include "platform/ole/ClassIdText.h"
#include "platform/ole/EmbeddingInterfaceXml.h"
#include "platform/ole/ObjectProtocol.h"
#include "platform/ole/OleInit.h"
#include "platform/ole/OleObjectFactory.h"
#include "platform/ole/OleServerDoc.h"
#include "platform/ole/OleServerItem.h"
#include "platform/ole/inplace/InPlaceServer.h"
#include "platform/system/Codepage1252.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QMetaObject>

#include <algorithm>

namespace {

QString FactoryName(const COleObjectFactory* pFactory) {
    return QString(kBusNamePrefix) + HexFromCLSID(pFactory->GetClassID()).c_str();
}


QByteArray Bytes(const std::string& str) { return QByteArray(str.data(), qsizetype(str.size())); }

// One interface's element of the interface document.
QString InterfaceXml(const char* pszInterface) {
    const QString strXml = QString::fromUtf8(kEmbeddingInterfaceXml);
    const QString strStart = QString("<interface name=\"%1\">").arg(pszInterface);
    const qsizetype nStart = strXml.indexOf(strStart);
    const qsizetype nEnd = strXml.indexOf("</interface>", nStart);
    if (nStart < 0 || nEnd < 0)
        return {};
    return "  " + strXml.mid(nStart, nEnd + qsizetype(std::strlen("</interface>")) - nStart) +
           "\n";
}

// The text of CF_TEXT (bytes up to the zero byte) in UTF-8.
QByteArray Utf8FromAnsi(const std::string& strAnsi) {
    return QString::fromStdU16String(AnsiToUnicode(std::string_view(strAnsi.c_str()))).toUtf8();
}

// UTF-8 text in the code page; a character it lacks becomes "?".
std::string AnsiFromUtf8(const QByteArray& utf8) {
    std::string strAnsi;
    for (QChar ch : QString::fromUtf8(utf8)) {
        char chAnsi = '?';
        if (!AnsiFromUnicodeChar(ch.unicode(), &chAnsi))
            chAnsi = '?';
        strAnsi += chAnsi;
    }
    return strAnsi;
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
    if (!m_bObjectsRegistered && m_pConnection->isConnected())
        m_bObjectsRegistered = m_pConnection->registerVirtualObject(kRootPath, this,
                                                                   QDBusConnection::SubPath);
    return *m_pConnection;
}

bool CObjectServer::RegisterFactory(COleObjectFactory* pFactory) {
    QDBusConnection& connection = Connection();
    return m_bObjectsRegistered && connection.registerService(FactoryName(pFactory));
}

void CObjectServer::RevokeFactory(COleObjectFactory* pFactory) {
    Connection().unregisterService(FactoryName(pFactory));
}

QString CObjectServer::PathOf(COleServerItem* pItem) {
    auto found = m_paths.find(pItem);
    if (found == m_paths.end())
        found = m_paths.emplace(pItem, m_nNextPath++).first;
    return QString(kObjectPathPrefix) + QString::number(found->second);
}

COleServerItem* CObjectServer::FindItem(const QString& strPath) const {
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
    return found != m_holds.end() && !found->second.empty();
}

void CObjectServer::AddHold(COleServerItem* pItem, const QString& strClient,
                            const QString& strSite) {
    m_holds[pItem].push_back({strClient, strSite});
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
    holds.erase(hold);
    ScheduleSweep();
    return true;
}

void CObjectServer::OnClientGone(const QString& strClient) {
    for (auto& [pItem, holds] : m_holds)
        std::erase_if(holds, [&](const Hold& h) { return h.strClient == strClient; });
    if (m_pWatcher)
        m_pWatcher->removeWatchedService(strClient);
    ScheduleSweep();
}

void CObjectServer::Signal(COleServerItem* pItem, const char* pszName, const QVariantList& args) {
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

void CObjectServer::NotifyDataChanged(COleServerItem* pItem) { Signal(pItem, "DataChanged"); }
void CObjectServer::NotifySaved(COleServerItem* pItem) { Signal(pItem, "Saved"); }
void CObjectServer::NotifyClosed(COleServerItem* pItem) { Signal(pItem, "Closed"); }
void CObjectServer::NotifyRenamed(COleServerItem* pItem, const CString& strPathName) {
    Signal(pItem, "Renamed", {QString::fromUtf8(strPathName.c_str())});
}
void CObjectServer::NotifyShowWindow(COleServerItem* pItem, bool bShown) {
    CallSites(pItem, "OnShowWindow", {bShown});
}
void CObjectServer::RequestSave(COleServerItem* pItem) { CallSites(pItem, "SaveObject"); }

void CObjectServer::ScheduleSweep() {
    if (m_bSweepScheduled || QCoreApplication::instance() == nullptr)
        return;
    m_bSweepScheduled = true;
    QMetaObject::invokeMethod(this, [this] { Sweep(); }, Qt::QueuedConnection);
}

void CObjectServer::Sweep() {
    m_bSweepScheduled = false;
    std::vector<COleServerDoc*> docs;
    CollectDocuments(docs);
    for (COleServerDoc* pDoc : docs) {
        if (!pDoc->m_bServing)
            continue;
        bool bHeld = false;
        POSITION pos = pDoc->GetStartPosition();
        while (COleServerItem* pItem = pDoc->GetNextServerItem(pos))
            bHeld = bHeld || IsHeld(pItem);
        const bool bForContainer =
            pDoc->IsEmbedded() || (pDoc->m_bOpenedForLink && !pDoc->IsVisibleToUser());
        if (!bHeld && bForContainer)
            pDoc->OnCloseDocument();
    }
    docs.clear();
    CollectDocuments(docs);
    m_bSweepScheduled = false;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (docs.empty() && !AfxOleGetUserCtrl() && pMainWnd != nullptr)
        pMainWnd->SendMessage(WM_CLOSE);
}

// Dispatch ----------------------------------------------------------------

bool CObjectServer::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QString strPath = message.path();
    QDBusMessage reply;
    if (message.interface() == "org.freedesktop.DBus.Introspectable")
        reply = Introspect(message);
    else if (strPath.startsWith(kFactoryPathPrefix)) {
        const QString strHex = strPath.mid(qsizetype(std::strlen(kFactoryPathPrefix)));
        COleObjectFactory* pFactory = COleObjectFactory::FindByHex(strHex.toStdString().c_str());
        reply = pFactory && pFactory->IsRegistered()
                    ? CallFactory(pFactory, message)
                    : message.createErrorReply(kErrorNoSuchObject, "No such class factory");
    } else if (COleServerItem* pItem = FindItem(strPath))
        reply = CallObject(pItem, message);
    else
        reply = message.createErrorReply(kErrorNoSuchObject, "No such object: " + strPath);
    connection.send(reply);
    return true;
}

QDBusMessage CObjectServer::CallFactory(COleObjectFactory* pFactory, const QDBusMessage& message) {
    const QString strMember = message.member();
    const QVariantList args = message.arguments();
    auto site = [&](int nIndex) {
        return args.size() > nIndex ? qvariant_cast<QDBusObjectPath>(args[nIndex]).path()
                                    : QString("/");
    };
    CString strError;
    COleServerItem* pItem = nullptr;
    QString strSite;
    if (strMember == "CreateObject" && args.size() == 1) {
        strSite = site(0);
        pItem = pFactory->OnCreateObject(strError);
    } else if (strMember == "LoadObject" && args.size() == 2) {
        strSite = site(1);
        pItem = pFactory->OnLoadObject(args[0].toByteArray().toStdString(), strError);
    } else if (strMember == "BindLink" && args.size() == 3) {
        strSite = site(2);
        const std::string strFile = args[0].toString().toStdString();
        const std::string strItem = args[1].toString().toStdString();
        pItem = pFactory->OnBindLink(strFile.c_str(), strItem.c_str(), strError);
    } else
        return message.createErrorReply(QDBusError::UnknownMethod, "Unknown method " + strMember);
    if (pItem == nullptr)
        return message.createErrorReply(strError.c_str(), strMember + " failed");
    AddHold(pItem, message.service(), strSite);
    return message.createReply(QVariant::fromValue(QDBusObjectPath(PathOf(pItem))));
}

QDBusMessage CObjectServer::CallObject(COleServerItem* pItem, const QDBusMessage& message) {
    const QString strMember = message.member();
    const QVariantList args = message.arguments();
    COleServerDoc* pDoc = pItem->GetDocument();
    if (message.interface() == kInPlaceObjectInterface)
        return CInPlaceServer::Get().Call(pItem, message, Connection());
    if (strMember == "GetClassID") {
        const COleObjectFactory* pFactory = COleObjectFactory::FindForDocument(pDoc);
        return message.createReply(
            pFactory ? QString(StringFromCLSID(pFactory->GetClassID()).c_str()) : QString());
    }
    if (strMember == "GetMoniker")
        return message.createReply(
            {QString::fromUtf8(pDoc ? pDoc->GetPathName().c_str() : ""),
             QString::fromUtf8(pItem->GetItemName().c_str())});
    if (strMember == "GetExtent" && args.size() == 1) {
        SIZEL size;
        pItem->OnGetExtent(static_cast<DVASPECT>(args[0].toUInt()), size);
        return message.createReply({int(size.cx), int(size.cy)});
    }
    if (strMember == "SetExtent" && args.size() == 3) {
        const SIZEL size{args[1].toInt(), args[2].toInt()};
        if (!pItem->OnSetExtent(static_cast<DVASPECT>(args[0].toUInt()), size))
            return message.createErrorReply(kErrorFailed, "The aspect has no extent");
        return message.createReply();
    }
    if (strMember == "GetPicture")
        return message.createReply(Bytes(pItem->GetPictureSvg()));
    if (strMember == "GetData" && args.size() == 1) {
        const QString strFormat = args[0].toString();
        std::string strText;
        if (strFormat == kMimeSvg)
            return message.createReply(Bytes(pItem->GetPictureSvg()));
        if (strFormat == kMimePng)
            return message.createReply(Bytes(pItem->GetPicturePng()));
        if ((strFormat == kMimeTextAnsi || strFormat == kMimeTextUtf8) &&
            pItem->GetFileData(CF_TEXT, strText))
            return message.createReply(strFormat == kMimeTextAnsi ? Bytes(strText)
                                                                  : Utf8FromAnsi(strText));
        return message.createErrorReply(kErrorBadData, "Format not offered: " + strFormat);
    }
    if (strMember == "SetData" && args.size() == 2) {
        const std::string strAnsi = AnsiFromUtf8(args[1].toByteArray());
        if (args[0].toString() != kMimeTextUtf8 ||
            strAnsi.size() > static_cast<size_t>(CEditView::nMaxSize) ||
            !pItem->SetDocumentText(strAnsi))
            return message.createErrorReply(kErrorBadData, "The object does not take this data");
        return message.createReply();
    }
    if (strMember == "Save")
        return message.createReply(Bytes(pItem->SaveNative()));
    if (strMember == "DoVerb" && args.size() == 1) {
        pItem->OnDoVerb(args[0].toInt());
        return message.createReply();
    }
    if (strMember == "Release") {
        if (!DropHold(pItem, message.service()))
            return message.createErrorReply(kErrorNoSuchObject, "The caller holds no such object");
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownMethod, "Unknown method " + strMember);
}

QString CObjectServer::introspect(const QString& strPath) const {
    QString strXml;
    if (strPath.startsWith(kFactoryPathPrefix))
        strXml += InterfaceXml(kFactoryInterface);
    else if (FindItem(strPath) != nullptr)
        strXml += InterfaceXml(kObjectInterface) + CInPlaceServer::InterfaceXml();
    else if (strPath == kRootPath)
        strXml += "  <node name=\"Factory\"/>\n  <node name=\"Object\"/>\n";
    else if (strPath + "/" == kObjectPathPrefix)
        for (const auto& [pItem, nNumber] : m_paths)
            strXml += QString("  <node name=\"%1\"/>\n").arg(nNumber);
    else if (strPath + "/" == kFactoryPathPrefix)
        for (const COleObjectFactory* pFactory : COleObjectFactory::GetFactories())
            if (pFactory->IsRegistered())
                strXml += QString("  <node name=\"%1\"/>\n")
                              .arg(HexFromCLSID(pFactory->GetClassID()).c_str());
    return strXml;
}

QDBusMessage CObjectServer::Introspect(const QDBusMessage& message) const {
    const QString strXml =
        QString("<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"
                "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
                "    <method name=\"Introspect\">\n"
                "      <arg name=\"xml_data\" type=\"s\" direction=\"out\"/>\n"
                "    </method>\n  </interface>\n") +
        introspect(message.path()) + "</node>\n";
    return message.createReply(strXml);
}
