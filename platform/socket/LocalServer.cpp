#include "platform/socket/LocalServer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How long an answer may wait for room in the peer's socket.
constexpr int kSendTimeoutMs = 500;
// How much one read takes at most.
constexpr std::size_t kReadChunk = 4096;

// The directory is private already; the peer's identity is checked as well,
// so that a socket passed to another user's process is of no use to it.
bool IsSameUser(int fd) {
    struct ucred cred = {};
    socklen_t nLength = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &nLength) == 0 &&
           cred.uid == ::geteuid();
}

int OpenReserve() {
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

class CLocalServer::Impl {
public:
    Impl(Receiver receiver, Limits limits) : m_receiver(std::move(receiver)), m_limits(limits) {
        m_sweepTimer.setSingleShot(true);
        m_sweepTimer.setInterval(0);
        QObject::connect(&m_sweepTimer, &QTimer::timeout, [this] { m_dropped.clear(); });
    }
    ~Impl() { Close(); }

    bool Listen(const std::string& strPath, std::string& strError);
    void Close();
    bool IsListening() const { return m_fdListen >= 0; }
    int GetConnectionCount() const { return static_cast<int>(m_connections.size()); }

private:
    class Peer;
    void OnAcceptable();
    void Admit(int fd);
    void OnReadable(Peer* pPeer);
    void Drop(Peer* pPeer);

    Receiver m_receiver;
    Limits m_limits;
    std::string m_strPath;
    int m_fdListen = -1;
    int m_fdReserve = -1;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    // Oldest activity first: the front is the one idle longest.
    std::list<std::unique_ptr<Peer>> m_connections;
    // Connections ended from inside their own signals: deleted once control
    // is back in the event loop, or when the server closes before that.
    std::list<std::unique_ptr<Peer>> m_dropped;
    QTimer m_sweepTimer;
};

class CLocalServer::Impl::Peer : public CLocalServer::Connection {
public:
    explicit Peer(int fd) : m_fd(fd), m_notifier(fd, QSocketNotifier::Read) {}
    ~Peer() override {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }

    bool Send(std::string_view bytes) override {
        const auto deadline = Clock::now() + std::chrono::milliseconds(kSendTimeoutMs);
        while (!bytes.empty()) {
            const ssize_t n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Clock::now() < deadline) {
                pollfd pfd = {m_fd, POLLOUT, 0};
                ::poll(&pfd, 1, 10);
                continue;
            }
            return false;
        }
        return true;
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QTimer m_idleTimer;
    std::string m_buffer;
};

bool CLocalServer::Impl::Listen(const std::string& strPath, std::string& strError) {
    Close();
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (strPath.size() >= sizeof address.sun_path) {
        strError = strPath + ": the name is too long for a socket";
        return false;
    }
    std::memcpy(address.sun_path, strPath.data(), strPath.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        strError = std::strerror(errno);
        return false;
    }
    // Only the lock's holder gets here, so a file of that name is a dead copy's.
    ::unlink(strPath.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(strPath.c_str(), 0700) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        strError = strPath + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(strPath.c_str());
        return false;
    }
    m_fdListen = fd;
    m_strPath = strPath;
    m_fdReserve = OpenReserve();
    m_pNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { OnAcceptable(); });
    return true;
}

void CLocalServer::Impl::Close() {
    m_connections.clear();
    m_sweepTimer.stop();
    m_dropped.clear();
    m_pNotifier.reset();
    if (m_fdListen >= 0) {
        ::close(m_fdListen);
        ::unlink(m_strPath.c_str());
    }
    if (m_fdReserve >= 0)
        ::close(m_fdReserve);
    m_fdListen = m_fdReserve = -1;
}

// Every waiting connection is taken; a failure never stops the listening.
// Without a descriptor to spare the waiting peer would keep the socket
// readable for ever, so it is taken on the reserve and let go.
void CLocalServer::Impl::OnAcceptable() {
    for (;;) {
        const int fd = ::accept4(m_fdListen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            Admit(fd);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        // The kernel reports the lack of a descriptor before it looks for a
        // waiting connection, so the reserve's accept may find none.
        if ((errno == EMFILE || errno == ENFILE) && m_fdReserve >= 0) {
            ::close(m_fdReserve);
            const int fdRefused = ::accept4(m_fdListen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fdRefused >= 0)
                ::close(fdRefused);
            m_fdReserve = OpenReserve();
            if (fdRefused >= 0)
                continue;
        }
        return;
    }
}

void CLocalServer::Impl::Admit(int fd) {
    if (!IsSameUser(fd)) {
        ::close(fd);
        return;
    }
    if (static_cast<int>(m_connections.size()) >= m_limits.nMaxConnections)
        m_connections.pop_front();
    auto pPeer = std::make_unique<Peer>(fd);
    Peer* pRaw = pPeer.get();
    pRaw->m_idleTimer.setSingleShot(true);
    pRaw->m_idleTimer.setInterval(m_limits.nIdleTimeoutMs);
    QObject::connect(&pRaw->m_idleTimer, &QTimer::timeout, [this, pRaw] { Drop(pRaw); });
    QObject::connect(&pRaw->m_notifier, &QSocketNotifier::activated,
                     [this, pRaw] { OnReadable(pRaw); });
    pRaw->m_idleTimer.start();
    m_connections.push_back(std::move(pPeer));
    // A peer may have written before it was taken.
    OnReadable(pRaw);
}

void CLocalServer::Impl::OnReadable(Peer* pPeer) {
    char chunk[kReadChunk];
    const ssize_t n = ::recv(pPeer->m_fd, chunk, sizeof chunk, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (n <= 0) {
        Drop(pPeer);
        return;
    }
    pPeer->m_buffer.append(chunk, static_cast<std::size_t>(n));
    // Activity moves the connection to the back of the idle order.
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->get() == pPeer) {
            m_connections.splice(m_connections.end(), m_connections, it);
            break;
        }
    pPeer->m_idleTimer.start();
    if (!m_receiver(*pPeer, pPeer->m_buffer))
        Drop(pPeer);
}

// The peer may be dropped from inside its own notifier's signal: it is
// deleted once control is back in the event loop. The server keeps it until
// then, so that a program that ends first still closes it.
void CLocalServer::Impl::Drop(Peer* pPeer) {
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->get() == pPeer) {
            pPeer->m_notifier.setEnabled(false);
            pPeer->m_idleTimer.stop();
            ::shutdown(pPeer->m_fd, SHUT_RDWR);
            m_dropped.splice(m_dropped.end(), m_connections, it);
            m_sweepTimer.start();
            return;
        }
}

CLocalServer::CLocalServer(Receiver receiver) : CLocalServer(std::move(receiver), Limits()) {}
CLocalServer::CLocalServer(Receiver receiver, Limits limits)
    : m_pImpl(std::make_unique<Impl>(std::move(receiver), limits)) {}
CLocalServer::~CLocalServer() = default;

bool CLocalServer::Listen(const std::string& strPath, std::string& strError) {
    return m_pImpl->Listen(strPath, strError);
}
void CLocalServer::Close() {
    m_pImpl->Close();
}
bool CLocalServer::IsListening() const {
    return m_pImpl->IsListening();
}
int CLocalServer::GetConnectionCount() const {
    return m_pImpl->GetConnectionCount();
}
