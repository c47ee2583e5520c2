// The File menu with a full recent-file list, opened again and again by
// keys in the running program on a private X server, as a user does.

#include "ProgramFixture.h"
#include "XServer.h"

namespace {

class RecentFileMenuTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!m_xserver.Start())
            GTEST_SKIP() << "no Xvfb on this machine";
    }

    void Keys(std::initializer_list<const char*> keys) {
        std::vector<std::string> args{"key", "--delay", "150"};
        args.insert(args.end(), keys.begin(), keys.end());
        m_xserver.XDoTool(args);
    }

    XServer m_xserver;
};

// Each time the menu's items are built anew from the list; a recent file
// chosen by its number opens and moves to the top of the list.
TEST_F(RecentFileMenuTest, fileMenuOpenedAgainAndAgainWithAFullListOpensTheChosenFile) {
    const std::vector<std::string> names{"ALPHA.TXT", "BRAVO.TXT", "CHARLIE.TXT", "DELTA.TXT"};
    std::string profile = "[Recent File List]\r\n";
    for (size_t i = 0; i < names.size(); ++i) {
        WriteFile(m_driveC + "/" + names[i], names[i] + "\r\n");
        profile += "File" + std::to_string(i + 1) + "=" + m_driveC + "/" + names[i] + "\r\n";
    }
    WriteFile(m_windir + "/VELLUM.INI", profile);
    WriteFile(m_driveC + "/START.TXT", "start\r\n");
    Launch({"C:\\START.TXT"}, m_xserver.Display());
    const std::string window = m_xserver.WaitForWindowOf(m_pid);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(m_xserver.WaitForTitle(window, "START.TXT"));

    // START.TXT is first in the list now, so entry 4 is always the oldest:
    // CHARLIE, BRAVO, ALPHA, then START, whose window is still open.
    for (const char* pszExpected : {"CHARLIE.TXT", "BRAVO.TXT", "ALPHA.TXT", "START.TXT"}) {
        m_xserver.XDoTool({"windowfocus", window});
        Keys({"alt+f", "Escape", "Escape", "alt+f", "Escape", "Escape", "alt+f", "4"});
        ASSERT_TRUE(m_xserver.WaitForTitle(window, pszExpected))
            << "title " << m_xserver.TitleOf(window) << ", running " << Running();
    }
    ASSERT_EQ(EndAndWait(), 0);
    EXPECT_NE(ReadFile(m_windir + "/VELLUM.INI").find("File1=" + m_driveC + "/ALPHA.TXT\r\n"),
              std::string::npos);
}

} // namespace
