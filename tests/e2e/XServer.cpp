#include "XServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Waits for the child for at most the time given; TRUE when it ended.
bool WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    for (auto deadline = Clock::now() + timeout; Clock::now() < deadline;
         std::this_thread::sleep_for(10ms))
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
    return false;
}

void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    if (!WaitForExit(pid, 5s)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

XServer::~XServer() {
    if (m_pid > 0)
        Stop(m_pid);
}

// The server writes its display number to the pipe once it takes
// connections; a server that does not within the time is ended.
bool XServer::Start() {
    for (int nTry = 0; nTry < 5 && m_pid <= 0; ++nTry) {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                     "1024x768x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        char buffer[16] = {};
        ssize_t n = 0;
        pollfd wait{fds[0], POLLIN, 0};
        if (pid > 0 && ::poll(&wait, 1, 20000) == 1)
            n = ::read(fds[0], buffer, sizeof buffer - 1);
        ::close(fds[0]);
        if (n > 1) {
            m_pid = pid;
            m_display = ":" + Trimmed(std::string(buffer, static_cast<size_t>(n)));
        } else if (pid > 0) {
            Stop(pid);
        }
    }
    return m_pid > 0;
}

std::string XServer::XDoTool(const std::vector<std::string>& args) const {
    std::string command = "DISPLAY=" + m_display + " timeout 10 xdotool";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " 2>/dev/null";
    std::string output;
    if (FILE* pPipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pPipe))
            output += buffer;
        ::pclose(pPipe);
    }
    return Trimmed(output);
}

std::string XServer::WaitForWindowOf(pid_t pid) const {
    for (auto deadline = Clock::now() + 60s; Clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
        std::string windows =
            XDoTool({"search", "--onlyvisible", "--pid", std::to_string(pid), "--name", "."});
        if (!windows.empty())
            return windows.substr(0, windows.find('\n'));
    }
    return {};
}

std::string XServer::TitleOf(const std::string& window) const {
    return XDoTool({"getwindowname", window});
}

bool XServer::WaitForTitle(const std::string& window, const std::string& text) const {
    for (auto deadline = Clock::now() + 30s; Clock::now() < deadline;
         std::this_thread::sleep_for(50ms))
        if (TitleOf(window).find(text) != std::string::npos)
            return true;
    return false;
}
