#pragma once
// The serving side of the execute channel. Requests come over a local
// socket from processes of the same user; each request for our topic whose
// command fits (519 characters at most) is acknowledged positively at once,
// and the command is handed to the program on a later turn of the message
// loop, one after the other. A longer command is refused whole: cut short,
// it would name another file.

#include "platform/dde/DdeEndpoint.h"
#include "platform/dde/DdeLock.h"
#include "platform/socket/LocalServer.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class QObject;

class CDdeServer {
public:
    using Handler = std::function<void(LPSTR lpszCommand)>;
    static constexpr int kMaxCommand = 519;

    CDdeServer(LPCSTR lpszApplication, LPCSTR lpszTopic);
    ~CDdeServer();
    CDdeServer(const CDdeServer&) = delete;
    CDdeServer& operator=(const CDdeServer&) = delete;

    // Takes the channel for this copy; heldByOther when a running copy has it.
    CDdeLock::Result Claim(CString* pError = nullptr);
    // Claims the channel when not yet claimed, removes a socket that a dead
    // owner left, and listens. FALSE, with the reason, when it cannot.
    BOOL Listen(Handler handler, CString* pError = nullptr);
    BOOL IsListening() const;
    CString GetSocketPath() const { return m_endpoint.strSocket; }

private:
    bool OnReceived(CLocalServer::Connection& connection, std::string& buffer);
    void RunPending();

    CString m_strApplication;
    CString m_strTopic;
    DdeEndpoint m_endpoint;
    CDdeLock m_lock;
    std::unique_ptr<CLocalServer> m_pServer;
    // What the deferred run of the commands hangs on, so that it goes with us.
    std::unique_ptr<QObject> m_pContext;
    Handler m_handler;
    std::deque<std::string> m_pending;
    bool m_bRunning = false;
};
