#include "platform/help/viewer/HelpServer.h"

namespace {

// A request is a short line; a peer that sends more without a line end is
// not one of ours and is cut off.
constexpr std::size_t kMaxLine = 64 * 1024;

} // namespace

HelpServer::HelpServer(Handler handler)
    : m_server([this](CLocalServer::Connection& connection,
                      std::string& buffer) { return OnReceived(connection, buffer); }),
      m_handler(std::move(handler)) {}

bool HelpServer::Listen(const std::string& path, std::string& error) {
    return m_server.Listen(path, error);
}

// The reply is out before the handler's next request, so that a quit
// request is answered before the viewer ends.
bool HelpServer::OnReceived(CLocalServer::Connection& connection, std::string& buffer) {
    for (std::size_t nEnd; (nEnd = buffer.find('\n')) != std::string::npos;) {
        const std::string line = buffer.substr(0, nEnd);
        buffer.erase(0, nEnd + 1);
        HelpRequest request;
        const std::string reply = HelpRequest::Decode(line, request)
                                      ? m_handler(request)
                                      : std::string("ERROR malformed request");
        connection.Send(reply + "\n");
    }
    return buffer.size() <= kMaxLine;
}
