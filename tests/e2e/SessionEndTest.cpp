// The end of the session (a logout's SIGTERM or SIGHUP, or Ctrl+C's SIGINT)
// in the running program on a private X server, whatever the user has open:
// the program writes its settings and ends cleanly, and typed text is kept
// for the next start, which offers it back.

#include "ProgramFixture.h"
#include "XServer.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

class SessionEndTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!m_xserver.Start())
            GTEST_SKIP() << "no Xvfb on this machine";
        ::setenv("VELLUM_PRINTER", "pdf", 1);
        ::setenv("VELLUM_PDF_DIR", m_root.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VELLUM_PRINTER");
        ::unsetenv("VELLUM_PDF_DIR");
        ProgramFixture::TearDown();
    }

    // Starts the program and waits for its main window with the title;
    // empty when it did not come.
    std::string Start(const std::vector<std::string>& args, const std::string& title) {
        Launch(args, m_xserver.Display());
        std::string window = m_xserver.WaitForWindowOf(m_pid);
        if (window.empty() || !m_xserver.WaitForTitle(window, title)) {
            ADD_FAILURE() << "no main window titled " << title << ", running " << Running();
            return {};
        }
        return window;
    }

    void Keys(const std::string& window, const std::vector<std::string>& keys) {
        m_xserver.XDoTool({"windowfocus", window});
        std::vector<std::string> args{"key", "--delay", "150"};
        args.insert(args.end(), keys.begin(), keys.end());
        m_xserver.XDoTool(args);
    }

    void Type(const std::string& window, const std::string& text) {
        m_xserver.XDoTool({"windowfocus", window});
        m_xserver.XDoTool({"type", "--delay", "80", text});
    }

    // Keys are handled in order: once the dialog shows, the text is typed.
    void TypeAndOpenADialog(const std::string& window) {
        Type(window, "typed ");
        Keys(window, {"alt+v", "b"});
        ASSERT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2));
    }

    // The settings the end of a run writes: the main window's placement
    // (when it closes) and the recent-file list (in the exit steps).
    void ExpectEndOfRunSettings(const std::string& recentFile) {
        std::string profile = ReadFile(m_windir + "/VELLUM.INI");
        EXPECT_NE(profile.find("WindowPos="), std::string::npos) << profile;
        if (!recentFile.empty()) {
            EXPECT_NE(profile.find("File1=" + recentFile + "\r\n"), std::string::npos) << profile;
        }
    }

    bool WaitForFile(const std::string& path, const std::string& bytes) {
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms))
            if (ReadFile(path) == bytes)
                return true;
        return false;
    }

    // The window over the main window (a message box, a dialog).
    std::string OtherWindow(const std::string& mainWindow) const {
        for (const std::string& window : m_xserver.WindowsOf(m_pid))
            if (window != mainWindow)
                return window;
        return {};
    }

    XServer m_xserver;
};

// The desktop's Print of a file that comes just as the session ends the
// program: the command is dropped, and the program still ends cleanly.
TEST_F(SessionEndTest, aPrintCommandThatComesAsTheProgramEndsIsDropped) {
    WriteFile(m_driveC + "/notes.txt", "hello\r\n");
    Launch({"/NO"});
    ASSERT_TRUE(WaitUntilItHandlesTermination());
    auto listening = [this] {
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(m_runtimeDir + "/vellum", error))
            if (entry.is_socket())
                return true;
        return false;
    };
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         !listening() && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(20ms)) {
    }
    ASSERT_TRUE(listening());
    std::this_thread::sleep_for(1s); // for the start-up to end in the message loop
    ::kill(m_pid, SIGTERM);
    // Without a display, a copy that the shell would start if the command
    // came too late ends at once.
    const std::string print = "env -u DISPLAY QT_QPA_PLATFORM=xcb '" VELLUM_BUILD_DIR
                              "/platform/shell/vellum-shell' print '" +
                              m_driveC + "/notes.txt' >/dev/null 2>&1";
    EXPECT_GE(std::system(print.c_str()), 0);
    EXPECT_EQ(EndAndWait(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(m_root + "/notes.txt.pdf"));
}

struct OpenState {
    const char* pszName;
    std::vector<std::string> keys; // what the user pressed to get there
    int nSignal;
    bool bInMainWindow = false; // shown in the main window, not over it
};

// The grey around the pages of print preview, left of the first page.
constexpr long kPreviewGrey = 0x808080;

void PrintTo(const OpenState& state, std::ostream* pOut) {
    *pOut << state.pszName << ", signal " << state.nSignal;
}

class SessionEndInStateTest : public SessionEndTest,
                              public ::testing::WithParamInterface<OpenState> {};

TEST_P(SessionEndInStateTest, writesTheSettingsAndEndsCleanly) {
    const OpenState& state = GetParam();
    WriteFile(m_driveC + "/notes.txt", "hello\r\n");
    const std::string window = Start({"C:\\NOTES.TXT"}, "notes.txt");
    ASSERT_FALSE(window.empty());
    Keys(window, state.keys);
    if (state.bInMainWindow)
        ASSERT_TRUE(m_xserver.WaitForPixel(window, 8, 240, kPreviewGrey)) << state.pszName;
    else
        ASSERT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2)) << state.pszName << " did not open";

    ASSERT_EQ(EndAndWait(state.nSignal), 0) << state.pszName;
    ExpectEndOfRunSettings(m_driveC + "/notes.txt");
    EXPECT_EQ(ReadFile(m_driveC + "/notes.txt"), "hello\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    States, SessionEndInStateTest,
    ::testing::Values(OpenState{"print preview", {"alt+f", "v"}, SIGTERM, true},
                      OpenState{"print preview", {"alt+f", "v"}, SIGHUP, true},
                      OpenState{"print preview", {"alt+f", "v"}, SIGINT, true},
                      OpenState{"a modal dialog", {"alt+v", "b"}, SIGTERM},
                      OpenState{"the font dialog", {"alt+v", "f"}, SIGTERM},
                      OpenState{"the print dialog", {"alt+f", "p"}, SIGTERM},
                      OpenState{"the save prompt", {"x", "ctrl+k"}, SIGHUP}),
    [](const ::testing::TestParamInfo<OpenState>& info) {
        std::string name = std::to_string(info.index) + "_";
        for (const char* p = info.param.pszName; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Print preview takes the main window's client area and gives it back at
// Escape, with the keys back in the document; keys typed in the preview
// never reach the document beneath it.
TEST_F(SessionEndTest, printPreviewFillsTheMainWindowAndEscapeClosesIt) {
    WriteFile(m_driveC + "/notes.txt", "hello\r\n");
    const std::string window = Start({"C:\\NOTES.TXT"}, "notes.txt");
    ASSERT_FALSE(window.empty());
    ASSERT_NE(m_xserver.PixelOf(window, 8, 240), kPreviewGrey);
    Keys(window, {"alt+f", "v"});
    ASSERT_TRUE(m_xserver.WaitForPixel(window, 8, 240, kPreviewGrey));
    EXPECT_EQ(m_xserver.WindowsOf(m_pid).size(), 1u) << "the preview is a window of its own";
    Keys(window, {"Tab", "Tab", "z", "ctrl+v"});

    Keys(window, {"Escape"});
    ASSERT_TRUE(m_xserver.WaitWhilePixel(window, 8, 240, kPreviewGrey)) << "the preview stayed";
    Keys(window, {"x", "ctrl+k"});
    EXPECT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2)) << "typed text did not reach the document";
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
    EXPECT_EQ(ReadFile(m_windir + "/VELLUM.R01"), "xhello\r\n");
}

TEST_F(SessionEndTest, aMessageBoxAtStartUpDoesNotKeepTheProgramAlive) {
    const std::string window = Start({"C:\\hello.txt"}, "Vellum");
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2));

    ASSERT_EQ(EndAndWait(SIGTERM), 0);
    ExpectEndOfRunSettings({});
}

// The text typed before the ending is kept beside the settings, the file
// itself is untouched, and the next start offers the text back.
TEST_F(SessionEndTest, typedTextIsKeptAndRestoredAtTheNextStartUntilTheUserSaves) {
    const std::string path = m_driveC + "/notes.txt";
    WriteFile(path, "hello\r\n");
    std::string window = Start({"C:\\NOTES.TXT"}, "notes.txt");
    ASSERT_FALSE(window.empty());
    TypeAndOpenADialog(window);
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
    EXPECT_EQ(ReadFile(path), "hello\r\n");
    EXPECT_EQ(ReadFile(m_windir + "/VELLUM.R01"), "typed hello\r\n");

    window = Start({"/NO"}, "Vellum");
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2)) << "no offer to restore";
    Keys(OtherWindow(window), {"y"});
    ASSERT_TRUE(m_xserver.WaitForTitle(window, "notes.txt"));
    EXPECT_EQ(ReadFile(path), "hello\r\n") << "written before the user saved";
    EXPECT_FALSE(std::filesystem::exists(m_windir + "/VELLUM.R01"));

    Keys(window, {"ctrl+s"});
    EXPECT_TRUE(WaitForFile(path, "typed hello\r\n")) << ReadFile(path);
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
}

TEST_F(SessionEndTest, keptTextThatTheUserDeclinesIsRemoved) {
    const std::string path = m_driveC + "/notes.txt";
    WriteFile(path, "hello\r\n");
    std::string window = Start({"C:\\NOTES.TXT"}, "notes.txt");
    ASSERT_FALSE(window.empty());
    TypeAndOpenADialog(window);
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
    ASSERT_TRUE(std::filesystem::exists(m_windir + "/VELLUM.R01"));

    window = Start({"/NO"}, "Vellum");
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2)) << "no offer to restore";
    Keys(OtherWindow(window), {"n"});
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         std::filesystem::exists(m_windir + "/VELLUM.R01") &&
         std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(std::filesystem::exists(m_windir + "/VELLUM.R01"));
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
    EXPECT_EQ(ReadFile(path), "hello\r\n");
    EXPECT_EQ(m_xserver.TitleOf(window).find("notes.txt"), std::string::npos);
}

// An ending that comes while the start asks about the kept text is no
// answer: the text stays, and the next start asks again.
TEST_F(SessionEndTest, keptTextStaysWhenTheSessionEndsWhileTheStartAsksAboutIt) {
    const std::string path = m_driveC + "/notes.txt";
    WriteFile(path, "hello\r\n");
    std::string window = Start({"C:\\NOTES.TXT"}, "notes.txt");
    ASSERT_FALSE(window.empty());
    TypeAndOpenADialog(window);
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
    ASSERT_EQ(ReadFile(m_windir + "/VELLUM.R01"), "typed hello\r\n");

    window = Start({"/NO"}, "Vellum");
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2)) << "no offer to restore";
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
    EXPECT_EQ(ReadFile(m_windir + "/VELLUM.R01"), "typed hello\r\n");
    EXPECT_EQ(ReadFile(path), "hello\r\n");

    window = Start({"/NO"}, "Vellum");
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(m_xserver.WaitForWindowsOf(m_pid, 2)) << "the kept text was not offered again";
    Keys(OtherWindow(window), {"y"});
    ASSERT_TRUE(m_xserver.WaitForTitle(window, "notes.txt"));
    ASSERT_EQ(EndAndWait(SIGTERM), 0);
}

} // namespace
