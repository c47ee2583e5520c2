// What a run leaves in VELLUM.INI, and in which order it is written at exit.

#include "tests/app/AppTest.h"

#include "docview/PadFrame.h"
#include "docview/PadView.h"
#include "printing/PageSetupDlg.h"

#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"

#include <filesystem>
#include <regex>

namespace {

// The tests run the application on a profile of their own and look at the text of VELLUM.INI after
// the exit, or at g_nShowCmd while the application runs. That variable and
// CPadView::m_nDefaultTabStops belong to the process rather than to a window, so a test can set
// them directly to stand for a user's change.
class SettingsTest : public AppTest {};

TEST_F(SettingsTest, exitWritesPageSetupViewSettingsShowStateThenRecentFiles) {
    WriteFile(DriveC("notes.txt"), "x");
    Start("C:\\notes.txt");
    g_dlgPageSetup.m_strHeader = "Changed";
    CPadView::m_nDefaultTabStops = 16;
    g_nShowCmd = SW_SHOWNORMAL;

    // Called directly, with the main window still open, so the profile is read before the window's
    // close adds its own entries to [Settings].
    m_app->ExitInstance();
    std::string profile = ReadFile(ProfilePath());
    size_t pageSetup = profile.find("[PageSetup]\r\nHeader=Changed\r\n");
    // The match spans the section header and both keys, so it also fixes their order and that
    // nothing stands between them. SW_SHOWNORMAL is written as 1.
    size_t settings = profile.find("[Settings]\r\nTabStops=16\r\nShowCmd=1\r\n");
    size_t recent = profile.find("[Recent File List]\r\nFile1=" + DriveC("notes.txt") + "\r\n");
    // npos is the largest size_t, so a missing last section would pass the order checks below if
    // these asserts did not come first.
    ASSERT_NE(pageSetup, std::string::npos) << profile;
    ASSERT_NE(settings, std::string::npos) << profile;
    ASSERT_NE(recent, std::string::npos) << profile;
    EXPECT_LT(pageSetup, settings);
    EXPECT_LT(settings, recent);

    m_bExited = true;
    MainFrame()->SendMessage(WM_CLOSE);
}

// The main window writes its toolbar size and placement at every close;
// every other setting only when it changed.
TEST_F(SettingsTest, aRunThatChangesNothingWritesOnlyTheMainWindowsTwoSettings) {
    WriteFile(m_windir + "/win.ini", "[windows]\r\n");
    Start("/NO");
    Exit();
    std::string profile = ReadFile(ProfilePath());
    // WindowPos is ten integers: nine followed by a comma, then the last. regex_match must cover
    // the whole file, so one extra key or section fails the test.
    std::regex expected("\\[Settings\\]\r\nTBSize=0\r\nWindowPos=(-?[0-9]+,){9}-?[0-9]+\r\n");
    EXPECT_TRUE(std::regex_match(profile, expected)) << profile;
}

TEST_F(SettingsTest, aRestoredDocumentWindowOpensNormalInTheNextRun) {
    Start("");
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(pChild->IsZoomed());
    pChild->MDIRestore();
    ProcessEvents();
    EXPECT_EQ(g_nShowCmd, SW_SHOWNORMAL);
    Exit();
    EXPECT_NE(ReadFile(ProfilePath()).find("ShowCmd=1\r\n"), std::string::npos);

    // A second application object stands for the next run and reads the profile that the first one
    // left.
    m_app = std::make_unique<CVellumApp>();
    m_app->SetExeName("VELLUM");
    m_bExited = false;
    Start("");
    pChild = MainFrame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    EXPECT_FALSE(pChild->IsZoomed());
    EXPECT_EQ(g_nShowCmd, SW_SHOWNORMAL);
}

TEST_F(SettingsTest, minimizingADocumentWindowLeavesTheShowStateAsItWas) {
    Start("");
    // The window starts maximized, and that is the state expected afterwards: being minimized is
    // not taken over for later windows.
    MainFrame()->MDIGetActive()->ShowWindow(SW_MINIMIZE);
    ProcessEvents();
    EXPECT_EQ(g_nShowCmd, SW_SHOWMAXIMIZED);
}

TEST_F(SettingsTest, messageBoxesCarryTheApplicationTitle) {
    // The answer is queued before Start because the message box comes up while the command line's
    // file is being opened.
    m_script->AnswerMessageBox(IDOK);
    Start("C:\\MISSING.TXT");
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strTitle, "Vellum");
}

} // namespace
