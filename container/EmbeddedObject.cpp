/*
 * Links one document object to its D-Bus server and keeps the last picture, size and native data
 * it gave. Create, Load and BindLink each run Connect, call the class factory with the site's path
 * and hand the reply to Adopt, which stores the object's path and asks for the first picture. From
 * then on a non-empty m_strPath means connected; Call and Release do nothing without it. Changes
 * come back as D-Bus signals or site calls, which fetch data and picture again and emit Changed.
 */
#include "EmbeddedObject.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {
constexpr int kCallTimeoutMs = 5000;
constexpr int kStartTimeoutMs = 15000;
const char kObjectInterface[] = "org.compound.Object";
int g_nNextSite = 1;
} // namespace

ClientSite::ClientSite(EmbeddedObject* pObject) : m_pObject(pObject) {}

// A link has no native data to fetch, so FetchNativeData returns false for it and the picture
// stays as it is.
void ClientSite::SaveObject() {
    if (m_pObject->FetchNativeData())
        m_pObject->Refresh();
}

void ClientSite::ShowObject() {}

void ClientSite::OnShowWindow(bool) {
    emit m_pObject->Changed();
}

EmbeddedObject::EmbeddedObject(const ObjectClass& cls)
    : m_class(cls), m_bus(QDBusConnection::sessionBus()),
      m_watcher(QString(), m_bus, QDBusServiceWatcher::WatchForUnregistration), m_site(this) {
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &EmbeddedObject::OnServerGone);
    m_strSitePath = QString("/site/%1").arg(g_nNextSite++);
    // The site is on the bus before any factory call, because those calls hand its path to the
    // server.
    m_bus.registerObject(m_strSitePath, &m_site, QDBusConnection::ExportAllSlots);
}

EmbeddedObject::~EmbeddedObject() {
    Release();
    m_bus.unregisterObject(m_strSitePath);
}

QSize EmbeddedObject::PixelSize() const {
    // Until the server has given an extent, a fixed size keeps the object visible. Otherwise 2540
    // units make an inch: a width of 10000 gives 377.95, shown as 378 pixels.
    if (m_sizeHimetric.isEmpty())
        return QSize(200, 40);
    return QSize(qRound(m_sizeHimetric.width() * 96.0 / 2540),
                 qRound(m_sizeHimetric.height() * 96.0 / 2540));
}

// The server named in the registration database is started when its
// factory is not on the bus, and waited for a bounded time.
bool EmbeddedObject::Connect(QString& strError) {
    QDBusConnectionInterface* pBus = m_bus.interface();
    if (!m_bus.isConnected() || pBus == nullptr) {
        strError = "There is no session bus.";
        return false;
    }
    if (!pBus->isServiceRegistered(m_class.strBusName)) {
        QStringList args = QProcess::splitCommand(m_class.strServer);
        if (args.isEmpty()) {
            strError = "No server is registered for " + m_class.strUserName + ".";
            return false;
        }
        const QString strProgram = args.takeFirst();
        if (!QProcess::startDetached(strProgram, args)) {
            strError = "The server " + strProgram + " could not be started.";
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (!pBus->isServiceRegistered(m_class.strBusName)) {
            if (timer.elapsed() > kStartTimeoutMs) {
                strError = "The server for " + m_class.strUserName + " did not answer.";
                return false;
            }
            // Events are handled during the wait, so other slots, the user's commands among them,
            // can run before Connect returns.
            QCoreApplication::processEvents();
            QThread::msleep(50);
        }
    }
    // Later object calls go to the unique name of this very process, while factory calls use the
    // well-known name.
    m_strOwner = pBus->serviceOwner(m_class.strBusName);
    // A server that goes is noticed at once, not at the next failed call.
    m_watcher.setWatchedServices({m_strOwner});
    return true;
}

bool EmbeddedObject::Adopt(const QDBusMessage& reply, QString& strError) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        strError = reply.errorName() == "org.compound.Error.FileNotFound"
                       ? "The linked file " + m_strFile + " cannot be found."
                       : "The server refused: " + reply.errorMessage();
        return false;
    }
    m_strPath = qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
    m_bus.connect(m_strOwner, m_strPath, kObjectInterface, "DataChanged", this,
                  SLOT(OnDataChanged()));
    m_bus.connect(m_strOwner, m_strPath, kObjectInterface, "Closed", this, SLOT(OnClosed()));
    // The object counts as connected once it has a path: failures from here on still return true,
    // so strError has a meaning only with false.
    if (!IsLink()) {
        QList<QVariant> results;
        // The width the text wraps at; the height follows the text.
        Call("SetExtent", {1u, 10000, 1000}, &results, strError);
        FetchNativeData();
    }
    Refresh();
    return true;
}

namespace {
QDBusMessage FactoryCall(const ObjectClass& cls, const char* pszMethod, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(cls.strBusName, cls.FactoryPath(),
                                                       "org.compound.ClassFactory", pszMethod);
    call.setArguments(args);
    return call;
}
} // namespace

bool EmbeddedObject::Create(QString& strError) {
    if (!Connect(strError))
        return false;
    const QVariantList args{QVariant::fromValue(QDBusObjectPath(m_strSitePath))};
    return Adopt(
        m_bus.call(FactoryCall(m_class, "CreateObject", args), QDBus::Block, kCallTimeoutMs),
        strError);
}

bool EmbeddedObject::Load(const QByteArray& data, QString& strError) {
    // Kept before connecting, so that the data survives a failed start and Reconnect can try with
    // it again.
    m_native = data;
    if (!Connect(strError))
        return false;
    const QVariantList args{data, QVariant::fromValue(QDBusObjectPath(m_strSitePath))};
    return Adopt(m_bus.call(FactoryCall(m_class, "LoadObject", args), QDBus::Block, kCallTimeoutMs),
                 strError);
}

bool EmbeddedObject::BindLink(const QString& strFile, const QString& strItem, QString& strError) {
    // A non-empty file name is what makes this a link, so it must be set before Adopt asks IsLink.
    m_strFile = strFile;
    m_strItem = strItem;
    if (!Connect(strError))
        return false;
    const QVariantList args{strFile, strItem, QVariant::fromValue(QDBusObjectPath(m_strSitePath))};
    return Adopt(m_bus.call(FactoryCall(m_class, "BindLink", args), QDBus::Block, kCallTimeoutMs),
                 strError);
}

bool EmbeddedObject::Reconnect(QString& strError) {
    if (IsConnected())
        return true;
    return IsLink() ? BindLink(m_strFile, m_strItem, strError) : Load(m_native, strError);
}

bool EmbeddedObject::Call(const char* pszMethod, const QVariantList& args,
                          QList<QVariant>* pResults, QString& strError) {
    if (m_strPath.isEmpty()) {
        strError = "The object's server is not running.";
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_strOwner, m_strPath, kObjectInterface, pszMethod);
    call.setArguments(args);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    // A server's refusal keeps the connection. Only a missing service or no reply, which includes
    // a call that timed out, clears the path, and later calls then fail at once until Reconnect.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        strError = reply.errorMessage();
        // A server that is gone leaves the object with its last picture.
        if (reply.errorName() == "org.freedesktop.DBus.Error.ServiceUnknown" ||
            reply.errorName() == "org.freedesktop.DBus.Error.NoReply")
            m_strPath.clear();
        return false;
    }
    if (pResults)
        *pResults = reply.arguments();
    return true;
}

bool EmbeddedObject::Refresh() {
    QString strError;
    QList<QVariant> results;
    if (!Call("GetExtent", {1u}, &results, strError) || results.size() != 2)
        return false;
    m_sizeHimetric = QSize(results[0].toInt(), results[1].toInt());
    if (!Call("GetPicture", {}, &results, strError) || results.isEmpty())
        return false;
    m_svg = results[0].toByteArray();
    emit Changed();
    return true;
}

bool EmbeddedObject::SetPixelSize(const QSize& size) {
    QString strError;
    // The inverse of PixelSize: 378 pixels become 10001 units, which round back to 378. Refresh
    // then reads the extent again, since the server may settle on another.
    const QVariantList args{1u, qRound(size.width() * 2540.0 / 96), qRound(size.height() * 2540.0 / 96)};
    return Call("SetExtent", args, nullptr, strError) && Refresh();
}

bool EmbeddedObject::FetchNativeData() {
    QString strError;
    QList<QVariant> results;
    // Any failure leaves the previous native data in place.
    if (IsLink() || !Call("Save", {}, &results, strError) || results.isEmpty())
        return false;
    m_native = results[0].toByteArray();
    return true;
}

bool EmbeddedObject::DoVerb(int nVerb, QString& strError) {
    return Call("DoVerb", {nVerb}, nullptr, strError);
}

// Does not fetch native data first, so a caller that wants the latest state must do that before.
// The path is cleared whatever the server answers, which makes a second call harmless.
void EmbeddedObject::Release() {
    if (m_strPath.isEmpty())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_strOwner, m_strPath, kObjectInterface, "Release");
    m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    m_strPath.clear();
}

void EmbeddedObject::OnDataChanged() {
    // Data comes before the picture, because Refresh emits Changed and its receivers should find
    // the new data.
    if (!IsLink())
        FetchNativeData();
    Refresh();
}

void EmbeddedObject::OnClosed() {
    m_strPath.clear();
    emit Changed();
}

void EmbeddedObject::OnServerGone() {
    if (m_strPath.isEmpty())
        return;
    // Cleared before the signals: an activation ending on ServerGone calls Refresh, which must
    // fail at once rather than call a server that has left.
    m_strPath.clear();
    emit ServerGone();
    emit Changed();
}
