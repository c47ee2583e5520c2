// System Files and DOS Files from the menu and their keys.

#include "tests/app/AppTest.h"

#include "docview/PadView.h"
#include "resources/ResourceIds.h"

#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"

#include <QTest>
#include <QWidget>

#include <filesystem>
#include <sys/stat.h>

namespace {

class SystemFilesTest : public AppTest {
protected:
    // The real key press on the main window, as the user makes it.
    void PressControlKey(Qt::Key key) {
        QWidget* pWidget = MainFrame()->GetWidget();
        pWidget->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(pWidget));
        QTest::keyClick(pWidget, key, Qt::ControlModifier);
        ProcessEvents();
    }
};

TEST_F(SystemFilesTest, openModifiedWinIniIsActivatedWithItsChangesAndSystemIniOpensActive) {
    WriteFile(m_windir + "/win.ini", "[windows]\r\n");
    WriteFile(m_windir + "/system.ini", "[boot]\r\n");
    Start("/NO");
    CDocument* pWinIni = m_app->OpenDocumentFile((m_windir + "/win.ini").c_str());
    ASSERT_NE(pWinIni, nullptr);
    auto* pView = static_cast<CPadView*>(MainFrame()->MDIGetActive()->GetActiveView());
    pView->GetEditCtrl().SetSel(0, 0);
    pView->GetEditCtrl().ReplaceSel("; mine\r\n");
    ASSERT_TRUE(pWinIni->IsModified());

    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_SYSTEMFILES, 0);
    ProcessEvents();
    ASSERT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "system.ini");
    EXPECT_TRUE(pWinIni->IsModified());
    EXPECT_EQ(pView->GetEditCtrl().GetText(), "; mine\r\n[windows]\r\n");
    // The exit asks whether to keep the change.
    m_script->AnswerMessageBox(IDNO);
}

TEST_F(SystemFilesTest, controlWOpensBothInitializationFilesWithNoDocumentOpen) {
    WriteFile(m_windir + "/win.ini", "[windows]\r\n");
    WriteFile(m_windir + "/system.ini", "[boot]\r\n");
    Start("/NO");
    ASSERT_EQ(ActiveMenu(), IDR_MAINFRAME);
    PressControlKey(Qt::Key_W);
    ASSERT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "system.ini");
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pIniTemplate);
}

// The names on disk need not be the case System Files asks for: the files
// that are there open, a second press only activates them, and a save goes
// back to the file it came from, with none made beside it.
TEST_F(SystemFilesTest, controlWOpensTheInitializationFilesWhateverTheCaseOfTheirNames) {
    WriteFile(m_windir + "/WIN.INI", "[windows]\r\n");
    WriteFile(m_windir + "/System.ini", "[boot]\r\n");
    Start("/NO");
    PressControlKey(Qt::Key_W);
    PressControlKey(Qt::Key_W);
    ASSERT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(OpenDocuments().front()->GetPathName(), CString((m_windir + "/WIN.INI").c_str()));
    EXPECT_EQ(ActiveDocument()->GetTitle(), "System.ini");
    EXPECT_EQ(ActiveText(), "[boot]\r\n");

    auto* pView = static_cast<CPadView*>(MainFrame()->MDIGetActive()->GetActiveView());
    pView->GetEditCtrl().SetSel(0, 0);
    pView->GetEditCtrl().ReplaceSel("; mine\r\n");
    PressControlKey(Qt::Key_S);
    EXPECT_FALSE(ActiveDocument()->IsModified());
    EXPECT_EQ(ReadFile(m_windir + "/System.ini"), "; mine\r\n[boot]\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_windir + "/win.ini"));
    EXPECT_FALSE(std::filesystem::exists(m_windir + "/system.ini"));
    EXPECT_FALSE(std::filesystem::exists(m_windir + "/SYSTEM.INI"));
}

// A pipe under WIN.INI's name in another case is that file for System
// Files: it is refused at once with the message that names it, and
// SYSTEM.INI still opens.
TEST_F(SystemFilesTest, aPipeNamedLikeWinIniIsRefusedAndSystemIniStillOpens) {
    std::filesystem::create_directories(m_windir);
    ASSERT_EQ(::mkfifo((m_windir + "/Win.ini").c_str(), 0600), 0);
    WriteFile(m_windir + "/system.ini", "[boot]\r\n");
    Start("/NO");
    m_script->AnswerMessageBox(IDOK);
    PressControlKey(Qt::Key_W);
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0], CString((m_windir + "/Win.ini").c_str()) +
                                              "\nCannot find this file.\nPlease verify that "
                                              "the correct path and file name are given.");
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "system.ini");
}

// Drive C: is a directory of lower-case names: C:\AUTOEXEC.BAT finds
// autoexec.bat, and the missing CONFIG.SYS gives one message.
TEST_F(SystemFilesTest, controlEWithoutConfigSysShowsOneErrorAndOpensAutoexec) {
    WriteFile(DriveC("autoexec.bat"), "PATH C:\\DOS\r\n");
    Start("/NO");
    m_script->AnswerMessageBox(IDOK);
    PressControlKey(Qt::Key_E);
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_NE(m_script->GetMessages()[0].Find("CONFIG.SYS"), -1);
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pBatchTemplate);
    EXPECT_EQ(ActiveText(), "PATH C:\\DOS\r\n");
}

TEST_F(SystemFilesTest, controlEFindsConfigSysInLowerCase) {
    WriteFile(DriveC("config.sys"), "FILES=40\r\n");
    WriteFile(DriveC("AUTOEXEC.BAT"), "@ECHO OFF\r\n");
    Start("/NO");
    PressControlKey(Qt::Key_E);
    ASSERT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveText(), "@ECHO OFF\r\n");
    EXPECT_EQ(OpenDocuments().front()->GetDocTemplate(), m_app->m_pTextTemplate);
}

} // namespace
