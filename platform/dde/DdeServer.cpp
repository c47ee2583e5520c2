#include "platform/dde/DdeServer.h"

#include "platform/dde/DdeRequest.h"

#include <QObject>
#include <QTimer>

#include <cstring>

CDdeServer::CDdeServer(LPCSTR lpszApplication, LPCSTR lpszTopic)
    : m_strApplication(lpszApplication), m_strTopic(lpszTopic) {}

// The socket file goes with the server, then the lock file.
CDdeServer::~CDdeServer() {
    m_pServer.reset();
    m_pContext.reset();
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
    m_pContext = std::make_unique<QObject>();
    m_pServer = std::make_unique<CLocalServer>(
        [this](CLocalServer::Connection& connection, std::string& buffer) {
            return OnReceived(connection, buffer);
        });
    std::string strError;
    if (!m_pServer->Listen(m_endpoint.strSocket.str(), strError)) {
        if (pError)
            *pError = CString(strError);
        m_pServer.reset();
        return FALSE;
    }
    return TRUE;
}

BOOL CDdeServer::IsListening() const {
    return m_pServer && m_pServer->IsListening();
}

// The answer is written before the command runs: the client learns only
// that the request arrived, never what came of it.
bool CDdeServer::OnReceived(CLocalServer::Connection& connection, std::string& buffer) {
    bool bBad = false;
    while (std::optional<DdeRequest> request = DdeRequest::Decode(buffer, &bBad)) {
        const bool bOurs = CString(request->strTopic.c_str()).CompareNoCase(m_strTopic) == 0;
        const bool bFits = request->strCommand.size() <= kMaxCommand;
        const char chAnswer = bOurs && bFits ? DdeRequest::kAck : DdeRequest::kNack;
        connection.Send(std::string_view(&chAnswer, 1));
        if (chAnswer == DdeRequest::kAck)
            m_pending.push_back(std::move(request->strCommand));
    }
    if (!m_pending.empty())
        QTimer::singleShot(0, m_pContext.get(), [this] { RunPending(); });
    return !bBad;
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
