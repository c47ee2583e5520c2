/*
 * Runs the program as a child process and follows it by its process ID. Launch sets m_pid, and the
 * calls that see the child end collect it and set -1, so a positive value means a child still to
 * be collected. One child is tracked at a time: it must have been collected before the next
 * Launch.
 */
#include "ProgramFixture.h"

#include <chrono>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
} // namespace

void ProgramFixture::TearDown() {
    // The child is gone before the base class takes down the directories it works in.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    TempDirTest::TearDown();
}

void ProgramFixture::Launch(const std::vector<std::string>& args, const std::string& display) {
    m_pid = ::fork();
    ASSERT_GE(m_pid, 0);
    if (m_pid == 0) {
        if (display.empty()) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else {
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::setenv("DISPLAY", display.c_str(), 1);
        }
        std::vector<char*> argv{const_cast<char*>(VELLUM_PROGRAM)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        // execv needs a null pointer to mark the end of the arguments.
        argv.push_back(nullptr);
        ::execv(VELLUM_PROGRAM, argv.data());
        ::_exit(127);
    }
}

bool ProgramFixture::WaitUntilItHandlesTermination() const {
    for (auto deadline = Clock::now() + 60s; Clock::now() < deadline;
         std::this_thread::sleep_for(20ms)) {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        // SigCgt is a hexadecimal mask of the caught signals with signal n at bit n - 1; SIGTERM
        // is 15, so the test is for 0x4000.
        while (std::getline(status, line))
            if (line.rfind("SigCgt:", 0) == 0 &&
                (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))))
                return true;
    }
    return false;
}

int ProgramFixture::EndAndWait(int nSignal, int nSeconds) {
    ::kill(m_pid, nSignal);
    for (auto deadline = Clock::now() + std::chrono::seconds(nSeconds); Clock::now() < deadline;
         std::this_thread::sleep_for(20ms)) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    // Out of time: m_pid stays set, so TearDown kills the child.
    return -1;
}

bool ProgramFixture::Running() {
    int status = 0;
    if (m_pid <= 0)
        return false;
    // Also collects a child that has ended, which would otherwise remain as a zombie.
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}
