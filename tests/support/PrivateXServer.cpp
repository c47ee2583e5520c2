#include "tests/support/PrivateXServer.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// How long a server may take to come up on a busy machine.
constexpr auto kStartLimit = 30s;

// The server the watchdog ends; one per program.
volatile pid_t g_watchedServer = -1;

void OnWatchdog(int) {
    static const char szMessage[] =
        "The test program did not end in time: ended with its X server\n";
    if (g_watchedServer > 0)
        ::kill(g_watchedServer, SIGKILL);
    (void)!::write(STDERR_FILENO, szMessage, sizeof szMessage - 1);
    ::_exit(1);
}

// In the child: the server dies with the test program, holds none of its
// descriptors (a server that kept ctest's output pipe would hold the run),
// and writes its display number to descriptor 3.
[[noreturn]] void ExecServer(pid_t parent, int fdDisplay, const std::string& screen) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(126);
    int fdNull = ::open("/dev/null", O_RDWR);
    if (fdNull < 0 || ::dup2(fdDisplay, 3) < 0)
        ::_exit(126);
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(fdNull, fd);
    ::close_range(4, ~0U, 0);
    // Without -noreset the server starts over when its last client leaves,
    // writes its display number again to the closed descriptor and dies of
    // it: the next program of the test would find no server.
    ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-nolisten",
             "unix", "-screen", "0", screen.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// Reads the display number until the line ends, the server ends or the
// time is up.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms)
            return {};
        pollfd pfd{fd, POLLIN, 0};
        int n = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        char ch;
        if (::read(fd, &ch, 1) != 1)
            return {};
        if (ch == '\n')
            return number;
        number += ch;
    }
}

// Waits a bounded time for the process to end; kills it when it does not.
void EndProcess(pid_t pid) {
    ::kill(pid, SIGTERM);
    for (int nTry = 0; nTry < 100; ++nTry) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        ::usleep(20000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

} // namespace

PrivateXServer::PrivateXServer(const std::string& screen) {
    for (int nTry = 0; nTry < 10 && !IsStarted(); ++nTry) {
        if (!StartOnce(screen))
            ::usleep(static_cast<useconds_t>(20000 + 10000 * (::getpid() % 8)));
    }
}

PrivateXServer::~PrivateXServer() {
    Stop();
}

bool PrivateXServer::StartOnce(const std::string& screen) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        m_error = std::strerror(errno);
        return false;
    }
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid == 0)
        ExecServer(parent, fds[1], screen);
    ::close(fds[1]);
    std::string number = pid > 0 ? ReadDisplayNumber(fds[0]) : std::string();
    ::close(fds[0]);
    if (pid < 0) {
        m_error = std::strerror(errno);
        return false;
    }
    m_pid = pid;
    m_display = ":" + number;
    if (!number.empty() && Answers())
        return true;
    m_error = number.empty() ? "Xvfb did not report a display within its time"
                             : "display " + m_display + " answered from another server";
    Stop();
    return false;
}

// The server takes connections on its abstract socket, and the peer there is
// this server.
bool PrivateXServer::Answers() const {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string name = "/tmp/.X11-unix/X" + m_display.substr(1);
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    bool bOurs =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && IsServerOf(fd);
    ::close(fd);
    return bOurs;
}

bool PrivateXServer::IsServerOf(int fdConnection) const {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return m_pid > 0 &&
           ::getsockopt(fdConnection, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.pid == m_pid;
}

void PrivateXServer::ArmWatchdog(std::chrono::seconds limit) const {
    g_watchedServer = m_pid;
    struct sigaction action {};
    action.sa_handler = OnWatchdog;
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(static_cast<unsigned>(limit.count()));
}

void PrivateXServer::Stop() {
    if (m_pid <= 0)
        return;
    if (g_watchedServer == m_pid) {
        ::alarm(0);
        g_watchedServer = -1;
    }
    EndProcess(m_pid);
    m_pid = -1;
}
