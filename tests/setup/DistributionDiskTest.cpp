// The distribution disk as a user meets it: the real installer started from
// the disk folder on an X server, its dialogs answered with key presses,
// and the installed editor started from the installation directory.

#include "platform/help/HelpFileLocator.h"
#include "tests/support/PrivateXServer.h"
#include "tests/system/TempDirs.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool OnPath(const char* pszProgram) {
    return std::system((std::string("command -v ") + pszProgram + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process with its own environment; killed at the end if it still runs.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const std::string& dir = ".") {
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        for (const std::string& setting : env)
            ::putenv(const_cast<char*>(setting.c_str()));
        if (::chdir(dir.c_str()) != 0)
            ::_exit(126);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ~Child() {
        if (m_pid > 0 && !m_bEnded) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return m_pid; }
    // The exit status, or -1 when it has not ended within the time.
    int WaitForExit(std::chrono::milliseconds timeout = 30s) {
        for (auto deadline = std::chrono::steady_clock::now() + timeout;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_bEnded = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
        }
        return -1;
    }
    bool IsRunning() {
        int status = 0;
        return !m_bEnded && ::waitpid(m_pid, &status, WNOHANG) == 0;
    }

private:
    pid_t m_pid = -1;
    bool m_bEnded = false;
};

class DistributionDiskTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh installs them)";
        m_runtime = m_root + "/run";
        std::filesystem::create_directory(m_runtime);
        std::filesystem::permissions(m_runtime, std::filesystem::perms::owner_all);
        StartServer();
    }

    void TearDown() override {
        m_server.reset();
        TempDirTest::TearDown();
    }

    // A private X server; a test that hangs on it ends within its limit.
    void StartServer() {
        m_server = std::make_unique<PrivateXServer>("1024x768x24");
        ASSERT_TRUE(m_server->IsStarted()) << "the X server did not start: " << m_server->Error();
        m_server->ArmWatchdog(100s);
        m_display = m_server->Display();
    }

    std::vector<std::string> Environment(const char* pszPlatform) const {
        return {"DISPLAY=" + m_display, std::string("QT_QPA_PLATFORM=") + pszPlatform,
                "VELLUM_WINDIR=" + m_windir, "VELLUM_DRIVE_C=" + m_driveC,
                "XDG_RUNTIME_DIR=" + m_runtime};
    }

    std::unique_ptr<Child> StartSetup(const std::string& disk = VELLUM_DISK_DIR) {
        return std::make_unique<Child>(std::vector<std::string>{"./setup"}, Environment("xcb"),
                                       disk);
    }

    // A copy of the distribution disk in the test's folder, to be spoilt.
    std::string CopyOfTheDisk() {
        const std::string disk = m_root + "/disk";
        std::filesystem::copy(VELLUM_DISK_DIR, disk);
        return disk;
    }

    // The notice about files that were not installed: a second window with
    // the program's title beside the main window. Enter closes it.
    void AcknowledgeTheNotice() {
        const std::string query = "xdotool search --onlyvisible --name '^Vellum Setup$'";
        std::vector<std::string> windows;
        for (auto deadline = std::chrono::steady_clock::now() + 20s;
             windows.size() < 2 && std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(100ms)) {
            std::istringstream lines(Run(query));
            windows.clear();
            for (std::string line; std::getline(lines, line);)
                windows.push_back(line);
        }
        ASSERT_GE(windows.size(), 2u) << "no notice is shown";
        // The notice is the smaller of the two.
        std::string notice;
        long smallest = -1;
        for (const std::string& window : windows) {
            std::istringstream geometry(Run("xdotool getwindowgeometry --shell " + window));
            long width = 0, height = 0;
            for (std::string line; std::getline(geometry, line);) {
                if (line.rfind("WIDTH=", 0) == 0)
                    width = std::stol(line.substr(6));
                if (line.rfind("HEIGHT=", 0) == 0)
                    height = std::stol(line.substr(7));
            }
            if (smallest < 0 || width * height < smallest) {
                smallest = width * height;
                notice = window;
            }
        }
        Run("xdotool windowfocus --sync " + notice);
        Run("xdotool key --clearmodifiers Return");
    }

    // Waits for the dialog of that caption, brings it forward and types the
    // keys into it, as a user at the keyboard would.
    void PressKeys(const std::string& caption, const std::vector<std::string>& keys) {
        const std::string window =
            Run("xdotool search --sync --onlyvisible --name '^" + caption + "$' | head -n 1");
        ASSERT_FALSE(window.empty()) << caption << " is not shown";
        Run("xdotool windowfocus --sync " + window);
        for (const std::string& key : keys)
            Run("xdotool key --clearmodifiers " + key), std::this_thread::sleep_for(150ms);
    }

    void TypeText(const std::string& text) { Run("xdotool type --delay 30 '" + text + "'"); }

    bool IsShown(const std::string& caption) {
        return !Run("xdotool search --onlyvisible --name '^" + caption + "$'").empty();
    }

    std::string Run(const std::string& command) {
        const std::string line = "DISPLAY=" + m_display + " timeout 20 " + command;
        std::string output;
        if (FILE* pipe = ::popen(line.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe))
                output += buffer;
            ::pclose(pipe);
        }
        while (!output.empty() && output.back() == '\n')
            output.pop_back();
        return output;
    }

    static bool IsExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

    std::string m_runtime;
    std::string m_display;
    std::unique_ptr<PrivateXServer> m_server;
};

TEST_F(DistributionDiskTest, installsAnEditorThatStartsAndFindsItsHelpFile) {
    auto setup = StartSetup();
    PressKeys("Welcome", {"Return"});
    PressKeys("Setup Path", {"Return"});
    PressKeys("Setup Complete", {"Return"});
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(setup->IsRunning()) << "Enter leaves Setup Complete open";
    PressKeys("Setup Complete", {"space"});
    ASSERT_EQ(setup->WaitForExit(), 0);

    const std::string installDir = m_driveC + "/VELLUM";
    EXPECT_EQ(ReadFile(installDir + "/VELLUM.EXE"), ReadFile(VELLUM_PROGRAM));
    EXPECT_EQ(ReadFile(installDir + "/VELLUM.HLP"), ReadFile(VELLUM_HELP_FILE));
    EXPECT_EQ(ReadFile(installDir + "/vellum-help"), ReadFile(VELLUM_HELP_VIEWER));
    EXPECT_TRUE(IsExecutable(installDir + "/VELLUM.EXE"));
    EXPECT_TRUE(IsExecutable(installDir + "/vellum-help"));
    EXPECT_EQ(ReadFile(m_windir + "/SYSTEM/CTL3DV2.DLL"), ReadFile(CTL3D_LIBRARY));
    EXPECT_EQ(ReadFile(m_windir + "/SYSTEM/MFCOLEUI.DLL"), ReadFile(OLEUI_LIBRARY));

    // The help client looks beside the program first, where the help file now is.
    EXPECT_EQ(HelpFileLocator::Find("vellum.hlp", installDir), installDir + "/VELLUM.HLP");

    Child editor({installDir + "/VELLUM.EXE"}, Environment("offscreen"), m_root);
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(editor.IsRunning()) << "the installed editor starts and keeps running";
    ::kill(editor.Pid(), SIGTERM);
    EXPECT_EQ(editor.WaitForExit(), 0);
}

TEST_F(DistributionDiskTest, cancelThenCancelReturnsToTheDialogBelowAndExitCopiesNothing) {
    auto setup = StartSetup();
    PressKeys("Welcome", {"Escape"});
    PressKeys("Setup Not Complete", {"Escape"});
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(IsShown("Setup Not Complete"));
    PressKeys("Welcome", {"Escape"});
    PressKeys("Setup Not Complete", {"space"}); // the focus is on Exit
    EXPECT_EQ(setup->WaitForExit(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_driveC + "/VELLUM"));
    EXPECT_FALSE(std::filesystem::exists(m_windir + "/SYSTEM/CTL3DV2.DLL"));
}

// The path of two new levels is typed over the offered one after Cancel on
// the path dialog and Cancel on the notice showed that it keeps the text.
TEST_F(DistributionDiskTest, twoNewLevelsInstallOnlyTheLibrariesAndStillComplete) {
    auto setup = StartSetup();
    PressKeys("Welcome", {"Return"});
    PressKeys("Setup Path", {"Tab", "Tab"});
    TypeText("C:\\NEW1\\NEW2");
    PressKeys("Setup Path", {"Escape"});
    PressKeys("Setup Not Complete", {"Escape"});
    PressKeys("Setup Path", {"Return"});
    AcknowledgeTheNotice();
    PressKeys("Setup Complete", {"space"});
    ASSERT_EQ(setup->WaitForExit(), 0);

    EXPECT_FALSE(std::filesystem::exists(m_driveC + "/NEW1"));
    EXPECT_FALSE(std::filesystem::exists(m_driveC + "/VELLUM"));
    EXPECT_TRUE(std::filesystem::exists(m_windir + "/SYSTEM/CTL3DV2.DLL"));
    EXPECT_TRUE(std::filesystem::exists(m_windir + "/SYSTEM/MFCOLEUI.DLL"));
}

// A program file whose compressed form is damaged is not installed over the
// program installed before; the user is told, and the rest is installed.
TEST_F(DistributionDiskTest, aDamagedProgramFileLeavesTheInstalledProgram) {
    const std::string disk = CopyOfTheDisk();
    {
        std::fstream program(disk + "/VELLUM.EX_", std::ios::in | std::ios::out | std::ios::binary);
        program.seekp(1);
        program.put('X');
    }
    WriteFile(m_driveC + "/VELLUM/VELLUM.EXE", "the program installed before");
    auto setup = StartSetup(disk);
    PressKeys("Welcome", {"Return"});
    PressKeys("Setup Path", {"Return"});
    AcknowledgeTheNotice();
    PressKeys("Setup Complete", {"space"});
    ASSERT_EQ(setup->WaitForExit(), 0);

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.EXE"), "the program installed before");
    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.HLP"), ReadFile(VELLUM_HELP_FILE));
    EXPECT_EQ(ReadFile(m_windir + "/SYSTEM/CTL3DV2.DLL"), ReadFile(CTL3D_LIBRARY));
}

TEST_F(DistributionDiskTest, aSecondRunOverwritesEveryFile) {
    WriteFile(m_driveC + "/VELLUM/VELLUM.HLP", "an old help file");
    WriteFile(m_windir + "/SYSTEM/MFCOLEUI.DLL", "an old library");
    auto setup = StartSetup();
    PressKeys("Welcome", {"Return"});
    PressKeys("Setup Path", {"Return"});
    PressKeys("Setup Complete", {"space"});
    ASSERT_EQ(setup->WaitForExit(), 0);

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.HLP"), ReadFile(VELLUM_HELP_FILE));
    EXPECT_EQ(ReadFile(m_windir + "/SYSTEM/MFCOLEUI.DLL"), ReadFile(OLEUI_LIBRARY));
}

} // namespace
