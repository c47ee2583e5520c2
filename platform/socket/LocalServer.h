#pragma once
// The listening end of a local stream socket (AF_UNIX) in a private place,
// driven by the message loop. Only processes of the same user are served
// (the peer's credentials are checked on every connection). The server keeps
// listening whatever accept() says: when the process has no descriptor left
// it takes the waiting connection on a descriptor kept in reserve and closes
// it at once. It holds at most a bounded number of connections (the one idle
// longest makes room for a new one) and ends a connection that has been idle
// for too long.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CLocalServer {
public:
    class Connection {
    public:
        virtual ~Connection() = default;
        // Sends a short answer; the wait for room in the socket is bounded.
        virtual bool Send(std::string_view bytes) = 0;
    };
    // Called with the bytes a connection has sent and not yet consumed; the
    // receiver takes what it can from the front and returns false to end the
    // connection (a peer that breaks the protocol).
    using Receiver = std::function<bool(Connection& connection, std::string& buffer)>;

    struct Limits {
        int nMaxConnections = 32;
        int nIdleTimeoutMs = 10000;
    };

    explicit CLocalServer(Receiver receiver);
    CLocalServer(Receiver receiver, Limits limits);
    ~CLocalServer();
    CLocalServer(const CLocalServer&) = delete;
    CLocalServer& operator=(const CLocalServer&) = delete;

    // Listens at the path, its file open to the user alone. A file already
    // there is removed first, so the caller must hold the lock that says the
    // place is its own.
    bool Listen(const std::string& strPath, std::string& strError);
    // Stops listening, ends every connection and removes the socket file.
    void Close();
    bool IsListening() const;
    int GetConnectionCount() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_pImpl;
};
