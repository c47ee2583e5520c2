// A print command from the shell prints the file with Quick Print.

#include "tests/shell/ShellTest.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/View.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

TEST_F(ShellCommandTest, aPrintCommandOpensTheFilePrintsItAtOnceAndLeavesItOpen) {
    WriteFile(DriveC("notes.txt"), "print me");
    WriteFile(DriveC("other.txt"), "other");
    Start("/NO");
    m_app->OpenDocumentFile(DriveC("other.txt").c_str());
    Send(Print(DriveC("notes.txt")));
    ASSERT_EQ(Printed(), std::vector<std::string>{"notes.txt.pdf"});
    EXPECT_NE(PrintedText("notes.txt.pdf").find("print me"), std::string::npos);
    EXPECT_TRUE(m_script->GetShown().empty());
    ASSERT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveDocument()->GetPathName(), DriveC("notes.txt"));
}

TEST_F(ShellCommandTest, aPrintCommandForAnOpenFilePrintsItsWindowsText) {
    WriteFile(DriveC("notes.txt"), "on disk");
    Start("/NO");
    m_app->OpenDocumentFile(DriveC("notes.txt").c_str());
    m_app->GetTemplates().front()->OpenDocumentFile(nullptr);
    Send(Print("C:\\NOTES.TXT"));
    ASSERT_EQ(Printed(), std::vector<std::string>{"notes.txt.pdf"});
    EXPECT_EQ(OpenDocuments().size(), 2u);
}

// The user was typing in another document: the printed one is active
// afterwards, also once the main window is active again after the printing
// window (the window manager gives it back), and the keys typed next go into it.
TEST_F(ShellCommandTest, aPrintCommandLeavesThePrintedDocumentActiveWithTheKeyboardFocus) {
    WriteFile(DriveC("notes.txt"), "print me");
    WriteFile(DriveC("other.txt"), "other");
    Start("/NO");
    m_app->OpenDocumentFile(DriveC("other.txt").c_str());
    QWidget* pMain = MainFrame()->GetWidget();
    pMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pMain));
    MainFrame()->MDIGetActive()->GetActiveView()->GetWidget()->setFocus();

    Send(Print(DriveC("notes.txt")));
    ASSERT_EQ(Printed(), std::vector<std::string>{"notes.txt.pdf"});
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    pMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pMain));

    ASSERT_EQ(ActiveDocument()->GetPathName(), DriveC("notes.txt"));
    CString strCaption;
    MainFrame()->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, "Vellum - [notes.txt]");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    ProcessEvents();
    EXPECT_EQ(ActiveText(), "xprint me");
    m_script->AnswerMessageBox(IDNO); // the exit asks whether to keep the typed key
}

} // namespace
