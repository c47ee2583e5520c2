#include "platform/help/viewer/HelpServer.h"

#include <QLocalSocket>

namespace {

// A request is a short line; a peer that sends more without a line end is
// not one of ours and is cut off.
constexpr qint64 kMaxLine = 64 * 1024;

} // namespace

HelpServer::HelpServer(Handler handler) : m_handler(std::move(handler)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] { OnNewConnection(); });
}

bool HelpServer::Listen(const std::string& path, std::string& error) {
    const QString name = QString::fromStdString(path);
    QLocalServer::removeServer(name);
    if (m_server.listen(name))
        return true;
    error = m_server.errorString().toStdString();
    return false;
}

void HelpServer::OnNewConnection() {
    while (QLocalSocket* pSocket = m_server.nextPendingConnection()) {
        QObject::connect(pSocket, &QLocalSocket::readyRead, pSocket,
                         [this, pSocket] { OnReadyRead(pSocket); });
        QObject::connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        if (pSocket->bytesAvailable() > 0)
            OnReadyRead(pSocket);
    }
}

void HelpServer::OnReadyRead(QLocalSocket* pSocket) {
    while (pSocket->canReadLine()) {
        const QByteArray line = pSocket->readLine().chopped(1);
        HelpRequest request;
        const std::string reply = HelpRequest::Decode(line.toStdString(), request)
                                      ? m_handler(request)
                                      : std::string("ERROR malformed request");
        pSocket->write(QByteArray::fromStdString(reply + "\n"));
        // The reply must be out before a quit request ends the viewer.
        pSocket->waitForBytesWritten(500);
    }
    if (pSocket->bytesAvailable() > kMaxLine)
        pSocket->abort();
}
