/*
 * Finds the viewer's socket and exchanges one line with it. The socket and lock paths are both
 * built on Directory, which creates the directory and checks it on each call, and an empty path
 * passes the failure up to the caller. Transact and IsAnswering give up on an empty path before
 * they connect.
 */
#include "platform/help/HelpChannel.h"

#include "platform/socket/LocalSocket.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxReply = 64 * 1024;

std::string BaseDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset, empty or relative value falls through to /tmp, where the user number in the name
    // keeps users apart.
    if (runtime && runtime[0] == '/')
        return std::string(runtime) + "/vellum-help";
    return "/tmp/vellum-help-" + std::to_string(::getuid());
}

// Another user could have made the directory first, or made it a link to a
// place of theirs: only a real directory of ours, closed to others, will do.
bool IsPrivateDirectory(const std::string& path) {
    struct stat st;
    // lstat looks at a link itself instead of following it. The mask 077 covers the group's and
    // others' bits: mode 0750 leaves 050 and is refused.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace

std::string HelpChannel::Directory() {
    const std::string path = BaseDirectory();
    ::mkdir(path.c_str(), 0700);
    // The result of mkdir is not looked at, since it also fails when the directory is already
    // there; this check decides in both cases.
    return IsPrivateDirectory(path) ? path : std::string();
}

std::string HelpChannel::SocketPath() {
    const std::string directory = Directory();
    return directory.empty() ? directory : directory + "/viewer.sock";
}

std::string HelpChannel::LockPath() {
    const std::string directory = Directory();
    return directory.empty() ? directory : directory + "/viewer.lock";
}

bool HelpChannel::Transact(const std::string& line, std::string& reply, int nConnectMs,
                           int nReplyMs) {
    const std::string path = SocketPath();
    if (path.empty())
        return false;
    CLocalSocket socket;
    if (!socket.Connect(path, CLocalSocket::DeadlineIn(nConnectMs)))
        return false;
    // One deadline covers the send and the whole reply, so a viewer that sends in small pieces
    // does not get fresh time for each piece.
    const CLocalSocket::Deadline deadline = CLocalSocket::DeadlineIn(nReplyMs);
    if (!socket.SendAll(line + "\n", deadline))
        return false;
    std::string data;
    while (data.find('\n') == std::string::npos) {
        char chunk[4096];
        const int n = socket.Receive(chunk, sizeof chunk, deadline);
        // The connection ended, failed or ran out of time before the newline; a partial line is
        // not a reply.
        if (n <= 0)
            return false;
        data.append(chunk, static_cast<std::size_t>(n));
        if (data.size() > kMaxReply)
            return false;
    }
    // Set on success only, without the newline; bytes after it are dropped.
    reply = data.substr(0, data.find('\n'));
    return true;
}

bool HelpChannel::IsAnswering(int nConnectMs) {
    const std::string path = SocketPath();
    if (path.empty())
        return false;
    CLocalSocket socket;
    return socket.Connect(path, CLocalSocket::DeadlineIn(nConnectMs));
}
