/*
 * Drives WinHelp end to end against a real viewer process. A test calls WinHelp as a program
 * would, then polls the viewer over HelpChannel until the state it reports shows the expected
 * topic or message. Polling is needed because WinHelp's return does not tell when the viewer has
 * shown the page. The fixture remembers the viewer's process id from those replies so that it can
 * end the process before the directories go.
 */
#include "platform/help/WinHelp.h"
#include "platform/help/HelpChannel.h"
#include "platform/help/HelpRequest.h"
#include "platform/help/HelpViewerState.h"

#include "HelpTestDirs.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A made-up handle that stands for no window; the tests only pass it on.
HWND const kMainWindow = reinterpret_cast<HWND>(0x1234);

// The real viewer, started by WinHelp from PATH as it is for any program
// that has no viewer beside it, with the manual in the Windows directory.
class WinHelpTest : public HelpTestDirs {
protected:
    void SetUp() override {
        // The base must run first, since it sets m_windir and the variables that the viewer
        // inherits.
        HelpTestDirs::SetUp();
        const char* path = std::getenv("PATH");
        // Kept so that TearDown can restore it; one test replaces PATH altogether.
        m_oldPath = path ? path : "";
        ::setenv("PATH", (std::string(HELP_VIEWER_DIR) + ":" + m_oldPath).c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        std::filesystem::create_directories(m_windir);
        std::filesystem::copy_file(VELLUM_MANUAL, m_windir + "/vellum.hlp");
    }

    // The viewer is ended while the runtime directory and its variable still exist, because the
    // quit request is sent through them. SIGKILL is the fallback when the process is still there
    // after WaitForExit gives up. m_pid stays 0 if no state was ever received, and then there is
    // nothing to wait for.
    void TearDown() override {
        WinHelp(kMainWindow, nullptr, HELP_QUIT, 0);
        if (m_pid > 0 && !WaitForExit(m_pid))
            ::kill(static_cast<pid_t>(m_pid), SIGKILL);
        ::setenv("PATH", m_oldPath.c_str(), 1);
        HelpTestDirs::TearDown();
    }

    // Asks the viewer for its state until the check holds or 10 s pass.
    bool WaitForState(const std::function<bool(const HelpViewerState&)>& check,
                      HelpViewerState& state) {
        // A state request only asks; the same encoded request is sent again on each round.
        HelpRequest request;
        request.command = HelpRequest::Command::state;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::string reply;
            // The reply is "OK " followed by the encoded state, so the first 3 characters are cut
            // off before decoding. A failed exchange is no error here, as the viewer may still be
            // starting.
            if (HelpChannel::Transact(request.Encode(), reply, 200, 2000) &&
                reply.starts_with("OK ") && HelpViewerState::Decode(reply.substr(3), state)) {
                // Stored before the check, so that TearDown knows the process even when the wanted
                // state never comes. The caller's state likewise keeps the last reply for the
                // failure message.
                m_pid = state.pid;
                if (check(state))
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    bool WaitForTopic(const std::string& topic, HelpViewerState& state) {
        return WaitForState([&](const HelpViewerState& s) { return s.topic == topic; }, state);
    }

    // A viewer that has ended may stay a zombie until the system's init reaps it.
    static bool HasEnded(std::uint64_t pid) {
        // Signal 0 delivers nothing and only tests whether the process exists; ESRCH means it does
        // not.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            return true;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The line reads like "123 (name) Z 1 ...". The name may itself contain a parenthesis, so
        // the last one is taken, and the state letter follows it after a blank. If the file has
        // just vanished the line is empty, the answer is false, and the next poll gets ESRCH.
        const std::size_t end = line.rfind(')');
        return end != std::string::npos && line.compare(end, 3, ") Z") == 0;
    }

    static bool WaitForExit(std::uint64_t pid) {
        // 200 rounds of 25 ms give the process about 5 s.
        for (int i = 0; i < 200; ++i) {
            if (HasEnded(pid))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    std::string m_oldPath;
    std::uint64_t m_pid = 0;
};

TEST_F(WinHelpTest, opensAContextTopicReusesTheViewerAndEndsItOnQuit) {
    ASSERT_TRUE(WinHelp(kMainWindow, "vellum.hlp", HELP_CONTEXT, 103));
    HelpViewerState state;
    ASSERT_TRUE(WaitForTopic("license", state)) << state.topic << " " << state.message;
    EXPECT_EQ(state.context, "103");
    EXPECT_EQ(state.caption, "Vellum Help - License Agreement");
    EXPECT_EQ(state.file, m_windir + "/vellum.hlp");
    const std::uint64_t firstPid = state.pid;

    // Going to the contents in between makes each wait see a real change of topic.
    ASSERT_TRUE(WinHelp(kMainWindow, "vellum.hlp", HELP_INDEX, 0));
    ASSERT_TRUE(WaitForTopic("contents", state));
    ASSERT_TRUE(WinHelp(kMainWindow, "vellum.hlp", HELP_CONTEXT, 105));
    ASSERT_TRUE(WaitForTopic("new-file", state));
    // The same process id shows that the later calls reached the running viewer and started no
    // second one.
    EXPECT_EQ(state.pid, firstPid);

    EXPECT_TRUE(WinHelp(kMainWindow, "vellum.hlp", HELP_QUIT, 0));
    EXPECT_TRUE(WaitForExit(firstPid));
    EXPECT_FALSE(HelpChannel::IsAnswering(200));
}

TEST_F(WinHelpTest, showsTheContentsWithANoteForAnUnknownContextNumber) {
    ASSERT_TRUE(WinHelp(kMainWindow, "vellum.hlp", HELP_CONTEXT, 9999));
    HelpViewerState state;
    ASSERT_TRUE(WaitForTopic("contents", state)) << state.message;
    EXPECT_NE(state.note.find("9999"), std::string::npos) << state.note;
}

TEST_F(WinHelpTest, reportsAMissingOrMalformedFileAndStaysUsable) {
    WriteFile(m_windir + "/broken.hlp", "HELPTEXT 1 UTF-8\n@topic a A\n");
    ASSERT_TRUE(WinHelp(kMainWindow, "nothere.hlp", HELP_INDEX, 0));
    HelpViewerState state;
    ASSERT_TRUE(WaitForState([](const HelpViewerState& s) { return !s.message.empty(); }, state));
    EXPECT_EQ(state.message, "Cannot find the help file nothere.hlp.");
    EXPECT_EQ(state.topic, "");

    ASSERT_TRUE(WinHelp(kMainWindow, "broken.hlp", HELP_INDEX, 0));
    // Waiting for any message would succeed at once on the one left from the missing file, so the
    // check looks for the new text.
    ASSERT_TRUE(WaitForState(
        [](const HelpViewerState& s) {
            return s.message.find("cannot be read") != std::string::npos;
        },
        state));
    EXPECT_NE(state.message.find("line 2: the first topic must be the contents"),
              std::string::npos);

    // After two failures the same viewer must still open a good file.
    ASSERT_TRUE(WinHelp(kMainWindow, "vellum.hlp", HELP_CONTEXT, 102));
    ASSERT_TRUE(WaitForTopic("page-setup", state));
}

TEST_F(WinHelpTest, replacesASocketLeftBehindByACrashedViewer) {
    const std::string socketPath = HelpChannel::SocketPath();
    ASSERT_FALSE(socketPath.empty());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; the zeroed structure supplies the
    // terminator.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // bind creates the socket file, and closing the descriptor does not remove it. What stays is a
    // path on which nobody listens.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(std::filesystem::exists(socketPath));

    ASSERT_TRUE(WinHelp(kMainWindow, "vellum.hlp", HELP_CONTEXT, 103));
    HelpViewerState state;
    EXPECT_TRUE(WaitForTopic("license", state));
}

TEST_F(WinHelpTest, refusesBadRequestsAndStartsNothingToQuit) {
    EXPECT_FALSE(WinHelp(kMainWindow, "vellum.hlp", 0x0004, 0));
    EXPECT_FALSE(WinHelp(kMainWindow, nullptr, HELP_INDEX, 0));
    EXPECT_FALSE(WinHelp(kMainWindow, "", HELP_CONTEXT, 102));
    // With no viewer running, quitting counts as done.
    EXPECT_TRUE(WinHelp(kMainWindow, nullptr, HELP_QUIT, 0));
    // A viewer started by mistake gets time to come up, so that the next check would notice it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(HelpChannel::IsAnswering(200));
}

TEST_F(WinHelpTest, failsWhenTheViewerCannotStart) {
    const std::string fakeDir = m_root + "/fake";
    WriteFile(fakeDir + "/vellum-help", "#!/bin/sh\nexit 1\n");
    // Without the execute permission the search of PATH would not accept the script, and the case
    // of a viewer that starts and exits at once would go untested.
    std::filesystem::permissions(fakeDir + "/vellum-help", std::filesystem::perms::owner_all);
    ::setenv("PATH", (fakeDir + ":" + m_oldPath).c_str(), 1);
    EXPECT_FALSE(WinHelp(kMainWindow, "vellum.hlp", HELP_CONTEXT, 103));
    ::setenv("PATH", m_root.c_str(), 1);
    // Now PATH holds only the test root, which has no vellum-help directly in it, so there is no
    // program to start.
    EXPECT_FALSE(WinHelp(kMainWindow, "vellum.hlp", HELP_CONTEXT, 103));
}

TEST(HelpChannel, refusesADirectoryThatOthersCanEnter) {
    char pattern[] = "/tmp/vellum-help-run-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // mkdir's mode is reduced by the umask, so a chmod sets the exact one.
    const std::string directory = std::string(pattern) + "/vellum-help";
    ::mkdir(directory.c_str(), 0777);
    ::chmod(directory.c_str(), 0777);
    ::setenv("XDG_RUNTIME_DIR", pattern, 1);
    EXPECT_EQ(HelpChannel::Directory(), "");
    ::chmod(directory.c_str(), 0700);
    // Same directory and same owner as before: the mode alone decides between refusal and
    // acceptance.
    EXPECT_EQ(HelpChannel::Directory(), directory);
    ::unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(pattern);
}

} // namespace
