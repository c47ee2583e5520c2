#pragma once
// The viewer's end of the help channel: takes request lines from programs
// of the same user over a local socket that only the user can reach, hands
// each to the viewer and writes back its one-line reply.

#include "platform/help/HelpRequest.h"

#include "platform/socket/LocalServer.h"

#include <functional>
#include <string>

class HelpServer {
public:
    using Handler = std::function<std::string(const HelpRequest&)>;

    explicit HelpServer(Handler handler);
    // Listens at path; a socket left there by a viewer that died is removed
    // first, so the caller must hold the channel's lock.
    bool Listen(const std::string& path, std::string& error);

private:
    bool OnReceived(CLocalServer::Connection& connection, std::string& buffer);

    CLocalServer m_server;
    Handler m_handler;
};
