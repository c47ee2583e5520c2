/*
 * Runs each transfer on a non-blocking socket: the system call is tried first, and only when it
 * would block does WaitFor poll for the time left. Deadlines are points in time, not durations, so
 * one deadline can span a connect, a send and a receive. A failed Connect closes the socket,
 * whereas a failed SendAll or Receive leaves it open for the caller to close.
 */
#include "platform/socket/LocalSocket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int MillisecondsLeft(CLocalSocket::Deadline deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Never below 0, because poll takes a negative timeout as a wait without end.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

CLocalSocket::~CLocalSocket() {
    Close();
}

CLocalSocket::Deadline CLocalSocket::DeadlineIn(int nMilliseconds) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
}

void CLocalSocket::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    // Makes a second Close, such as the destructor's, do nothing.
    m_fd = -1;
}

// An interrupted poll starts over with the time recomputed, so signals do not stretch the wait.
// True may also mean an error or hang-up on the socket; the caller's next call finds out which.
bool CLocalSocket::WaitFor(short nEvents, Deadline deadline) {
    for (;;) {
        pollfd pfd = {m_fd, nEvents, 0};
        const int n = ::poll(&pfd, 1, MillisecondsLeft(deadline));
        if (n > 0)
            return true;
        if (n == 0) {
            m_nError = ETIMEDOUT;
            return false;
        }
        if (errno != EINTR) {
            m_nError = errno;
            return false;
        }
    }
}

// The socket is non-blocking throughout, so that no call waits past the deadline.
bool CLocalSocket::Connect(const std::string& strPath, Deadline deadline) {
    Close();
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A path as long as the field is refused too, as the zero byte at its end must fit.
    if (strPath.empty() || strPath.size() >= sizeof address.sun_path) {
        m_nError = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, strPath.data(), strPath.size());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_nError = errno;
        return false;
    }
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    // A listener whose queue is full answers EAGAIN: nobody takes the
    // connection now, which is as good as nobody listening.
    m_nError = errno;
    // Writable only means that the attempt has ended; SO_ERROR tells how. When the wait itself
    // fails, WaitFor has already put its own error in m_nError.
    if (m_nError == EINPROGRESS && WaitFor(POLLOUT, deadline)) {
        int nResult = 0;
        socklen_t nLength = sizeof nResult;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &nResult, &nLength) == 0 && nResult == 0)
            return true;
        m_nError = nResult;
    }
    Close();
    return false;
}

// On false, part of the bytes may already have been sent.
bool CLocalSocket::SendAll(std::string_view bytes, Deadline deadline) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a vanished peer into an EPIPE error instead of a signal that would
        // end the process.
        const ssize_t n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(POLLOUT, deadline))
                return false;
            continue;
        }
        m_nError = n < 0 ? errno : EPIPE;
        return false;
    }
    return true;
}

int CLocalSocket::Receive(char* pBuffer, std::size_t nSize, Deadline deadline) {
    for (;;) {
        const ssize_t n = ::recv(m_fd, pBuffer, nSize, 0);
        if (n >= 0)
            return static_cast<int>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(POLLIN, deadline))
                return -1;
            continue;
        }
        m_nError = errno;
        return -1;
    }
}
