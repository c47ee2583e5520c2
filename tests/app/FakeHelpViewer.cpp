/*
 * Plays the help viewer's end of the socket on a thread of its own. The constructor listens before
 * it starts the thread, so a client can connect as soon as the object exists. Serve takes one
 * client at a time, and the mutex guards the request list it shares with Requests.
 */
#include "tests/app/FakeHelpViewer.h"

#include "platform/help/HelpChannel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

FakeHelpViewer::FakeHelpViewer(const std::string& runtimeDir) {
    ::mkdir(runtimeDir.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    std::string path = HelpChannel::SocketPath();
    m_nListen = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and one byte is held back, so the path stays terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ::unlink(path.c_str());
    if (::bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_nListen, 4) != 0)
        ADD_FAILURE() << "cannot listen on " << path;
    m_thread = std::thread([this] { Serve(); });
}

FakeHelpViewer::~FakeHelpViewer() {
    // The flag and the shutdown come before the join: the shutdown ends a waiting accept, and
    // Serve then returns.
    m_bStop = true;
    ::shutdown(m_nListen, SHUT_RDWR);
    ::close(m_nListen);
    m_thread.join();
    ::unsetenv("XDG_RUNTIME_DIR");
}

std::vector<HelpRequest> FakeHelpViewer::Requests() {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void FakeHelpViewer::Serve() {
    while (!m_bStop) {
        int nClient = ::accept(m_nListen, nullptr, nullptr);
        if (nClient < 0)
            return;
        std::string line;
        char c;
        while (::read(nClient, &c, 1) == 1 && c != '\n')
            line += c;
        HelpRequest request;
        // A line that does not decode is not kept, but still gets its "OK".
        if (HelpRequest::Decode(line, request)) {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        (void)!::write(nClient, "OK\n", 3);
        ::close(nClient);
    }
}
