#include "platform/dde/DdeServer.h"

#include "platform/dde/DdeRequest.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The directory is private already; the peer's identity is checked as well,
// so that a socket passed to another user's process is of no use to it.
bool IsSameUser(QLocalSocket* pSocket) {
    struct ucred cred = {};
    socklen_t nLength = sizeof cred;
    int fd = static_cast<int>(pSocket->socketDescriptor());
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &nLength) == 0 &&
           cred.uid == ::geteuid();
}

} // namespace

CDdeServer::CDdeServer(LPCSTR lpszApplication, LPCSTR lpszTopic)
    : m_strApplication(lpszApplication), m_strTopic(lpszTopic) {}

// The socket file goes with the server, then the lock file.
CDdeServer::~CDdeServer() {
    if (m_pServer)
        m_pServer->close();
    m_pServer.reset();
    m_lock.Release();
}

CDdeLock::Result CDdeServer::Claim(CString* pError) {
    if (m_lock.IsHeld())
        return CDdeLock::claimed;
    CString strError;
    if (!AfxDdeFindEndpoint(m_strApplication, m_strTopic, &m_endpoint, &strError)) {
        if (pError)
            *pError = strError;
        return CDdeLock::failed;
    }
    CDdeLock::Result result = m_lock.Claim(m_endpoint.strLock);
    if (result == CDdeLock::failed && pError)
        *pError = m_endpoint.strLock + ": cannot be locked";
    return result;
}

BOOL CDdeServer::Listen(Handler handler, CString* pError) {
    if (IsListening())
        return TRUE;
    if (Claim(pError) != CDdeLock::claimed)
        return FALSE;
    m_handler = std::move(handler);
    QString strPath = QString::fromLocal8Bit(m_endpoint.strSocket.c_str());
    // Only the lock's holder gets here, so a socket of that name is a dead copy's.
    QLocalServer::removeServer(strPath);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(strPath)) {
        if (pError)
            *pError = CString(m_pServer->errorString().toStdString());
        m_pServer.reset();
        return FALSE;
    }
    QObject::connect(m_pServer.get(), &QLocalServer::newConnection, [this] { OnNewConnection(); });
    return TRUE;
}

BOOL CDdeServer::IsListening() const {
    return m_pServer && m_pServer->isListening();
}

void CDdeServer::OnNewConnection() {
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        QObject::connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        if (!IsSameUser(pSocket)) {
            pSocket->abort();
            continue;
        }
        auto buffer = std::make_shared<std::string>();
        QObject::connect(pSocket, &QLocalSocket::readyRead, pSocket,
                         [this, pSocket, buffer] { OnReadyRead(pSocket, *buffer); });
        if (pSocket->bytesAvailable() > 0)
            OnReadyRead(pSocket, *buffer);
    }
}

// The answer is written before the command runs: the client learns only
// that the request arrived, never what came of it.
void CDdeServer::OnReadyRead(QLocalSocket* pSocket, std::string& buffer) {
    QByteArray bytes = pSocket->readAll();
    buffer.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    bool bBad = false;
    while (std::optional<DdeRequest> request = DdeRequest::Decode(buffer, &bBad)) {
        bool bOurs = CString(request->strTopic.c_str()).CompareNoCase(m_strTopic) == 0;
        char chAnswer = bOurs ? DdeRequest::kAck : DdeRequest::kNack;
        pSocket->write(&chAnswer, 1);
        pSocket->flush();
        if (bOurs)
            m_pending.push_back(request->strCommand.substr(0, kMaxCommand));
    }
    if (bBad)
        pSocket->abort();
    if (!m_pending.empty())
        QTimer::singleShot(0, m_pServer.get(), [this] { RunPending(); });
}

// A command may run a nested loop (a message box); requests that arrive
// meanwhile wait for it to end, so that commands never interleave.
void CDdeServer::RunPending() {
    if (m_bRunning)
        return;
    m_bRunning = true;
    while (!m_pending.empty()) {
        char szCommand[kMaxCommand + 1];
        std::string& strCommand = m_pending.front();
        std::memcpy(szCommand, strCommand.c_str(), strCommand.size() + 1);
        m_pending.pop_front();
        if (m_handler)
            m_handler(szCommand);
    }
    m_bRunning = false;
}
