#pragma once
// The viewer's end of the help channel: takes request lines from programs
// over a local socket that only the user can reach, hands each to the
// viewer and writes back its one-line reply.

#include "platform/help/HelpRequest.h"

#include <QLocalServer>

#include <functional>
#include <string>

class QLocalSocket;

class HelpServer {
public:
    using Handler = std::function<std::string(const HelpRequest&)>;

    explicit HelpServer(Handler handler);
    // Listens at path; a socket left there by a viewer that died is removed
    // first, so the caller must hold the channel's lock.
    bool Listen(const std::string& path, std::string& error);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* pSocket);

    QLocalServer m_server;
    Handler m_handler;
};
