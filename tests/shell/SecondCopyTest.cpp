// The real program twice: a second copy started with a file name hands it
// to the copy that runs and ends, and a copy killed in its run does not stop
// the next from taking the channel.

#include "tests/system/TempDirs.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

class SecondCopyTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        m_runtime = m_root + "/run";
        ASSERT_EQ(::mkdir(m_runtime.c_str(), 0700), 0);
    }

    void TearDown() override {
        for (pid_t pid : m_pids) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        TempDirTest::TearDown();
    }

    pid_t Launch(const std::vector<std::string>& args, const std::string& cwd = "") {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
            if (!cwd.empty() && ::chdir(cwd.c_str()) != 0)
                ::_exit(126);
            std::vector<char*> argv{const_cast<char*>(VELLUM_PROGRAM)};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execv(VELLUM_PROGRAM, argv.data());
            ::_exit(127);
        }
        m_pids.push_back(pid);
        return pid;
    }

    // The running copy's channel is there once its socket is.
    bool WaitUntilListening() const {
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            std::error_code error;
            for (const auto& entry :
                 std::filesystem::directory_iterator(m_runtime + "/vellum", error))
                if (entry.is_socket())
                    return true;
        }
        return false;
    }

    // The exit status, or -1 when the copy did not end by itself in time.
    int WaitForExit(pid_t pid) {
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(m_pids, pid);
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

    int TerminateAndWait(pid_t pid) {
        ::kill(pid, SIGTERM);
        return WaitForExit(pid);
    }

    std::string Profile() const { return ReadFile(m_windir + "/VELLUM.INI"); }

    std::string m_runtime;
    std::vector<pid_t> m_pids;
};

TEST_F(SecondCopyTest, aSecondCopyHandsItsFileToTheRunningCopyAndEnds) {
    WriteFile(m_driveC + "/notes.txt", "hello\r\n");
    pid_t first = Launch({"/NO"});
    ASSERT_TRUE(WaitUntilListening());

    // A name relative to the second copy's folder reaches the first whole.
    pid_t second = Launch({"notes.txt"}, m_driveC);
    EXPECT_EQ(WaitForExit(second), 0);

    ASSERT_EQ(TerminateAndWait(first), 0);
    EXPECT_NE(Profile().find("[Recent File List]\r\nFile1=" + m_driveC + "/notes.txt\r\n"),
              std::string::npos)
        << Profile();
}

TEST_F(SecondCopyTest, aCopyKilledInItsRunDoesNotStopTheNextOne) {
    WriteFile(m_driveC + "/notes.txt", "hello\r\n");
    pid_t killed = Launch({"/NO"});
    ASSERT_TRUE(WaitUntilListening());
    ::kill(killed, SIGKILL);
    ::waitpid(killed, nullptr, 0);
    std::erase(m_pids, killed);
    ASSERT_TRUE(WaitUntilListening()) << "the dead copy's socket is left behind";

    pid_t first = Launch({"/NO"});
    // The new copy takes the channel over: a file handed to it opens there.
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(WaitUntilListening());
    pid_t second = Launch({"C:\\NOTES.TXT"});
    EXPECT_EQ(WaitForExit(second), 0);
    ASSERT_EQ(TerminateAndWait(first), 0);
    EXPECT_NE(Profile().find("File1=" + m_driveC + "/notes.txt\r\n"), std::string::npos)
        << Profile();
}

// An option is no file to hand over: such a copy runs on its own.
TEST_F(SecondCopyTest, aSecondCopyWithAnOptionRunsOnItsOwn) {
    pid_t first = Launch({"/NO"});
    ASSERT_TRUE(WaitUntilListening());
    pid_t second = Launch({"/NB"});
    std::this_thread::sleep_for(1500ms);
    int status = 0;
    EXPECT_EQ(::waitpid(second, &status, WNOHANG), 0) << "the second copy ended";
    EXPECT_EQ(TerminateAndWait(second), 0);
    EXPECT_EQ(TerminateAndWait(first), 0);
}

} // namespace
