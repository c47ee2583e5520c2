#include "tests/system/PrivateXvfb.h"

#include <xcb/xcb.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts Xvfb on a free display number, which it writes to the pipe once it
// takes connections; 0 when there is no Xvfb.
pid_t StartXvfb(std::string& display) {
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    pid_t pid = ::fork();
    if (pid == 0) {
        // The server ends with the test program, even one that is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        // No reset when the last client leaves: a reset writes the display
        // number again, to a pipe nobody reads any more, and ends the server.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp",
                 "-screen", "0", "800x600x24", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[16] = {};
    ssize_t n = pid > 0 ? ::read(fds[0], buffer, sizeof buffer - 1) : 0;
    ::close(fds[0]);
    if (n <= 0) {
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        return 0;
    }
    display = ":" + std::string(buffer, static_cast<size_t>(n - (buffer[n - 1] == '\n')));
    return pid;
}

// Whether clients can connect to the display now.
bool Answers(const std::string& display) {
    xcb_connection_t* pConnection = xcb_connect(display.c_str(), nullptr);
    bool bAnswers = !xcb_connection_has_error(pConnection);
    xcb_disconnect(pConnection);
    return bAnswers;
}

} // namespace

pid_t StartAnsweringXvfb(std::string& display) {
    for (int nTry = 0; nTry < 10; ++nTry) {
        pid_t pid = StartXvfb(display);
        if (pid && Answers(display))
            return pid;
        StopXvfb(pid);
        ::usleep(static_cast<useconds_t>(20000 + 10000 * (::getpid() % 8)));
    }
    return 0;
}

void StopXvfb(pid_t pid) {
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}
