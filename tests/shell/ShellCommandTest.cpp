// The editor and the shell: the verbs written at start-up, and the open and
// print commands carried out as they arrive over the execute channel.

#include "tests/shell/ShellTest.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/system/RegistrationDatabase.h"

#include <QTest>
#include <QWidget>

#include <cstring>

namespace {

// Drives a whole application object through start-up and then through command texts of the form
// [open("path")] and [print("path")]. Start comes first, as it writes the registration entries and
// makes the app ready; Send then delivers a text. The effects are read from the open documents,
// the recorded message boxes and the printed output. Message box answers are set before the
// command that brings the box up. Tests that need a second start build a new application object
// after Exit.
TEST_F(ShellCommandTest, aStartWritesTheOpenAndPrintVerbsOfTheTypes) {
    Start("/NO");
    // The program here is this test program, named by its full path.
    ASSERT_TRUE(ProgramPath().ends_with("/shell_tests")) << ProgramPath();
    std::string strCommandLine = ProgramPath() + " %1";
    struct Entry {
        const char* pszKey;
        std::string strValue;
    } entries[] = {
        {"TextFile", "Text file"},
        {"TextFile\\shell\\open\\ddeexec", "[open(\"%1\")]"},
        {"TextFile\\shell\\open\\command", strCommandLine},
        {"TextFile\\shell\\print\\ddeexec", "[print(\"%1\")]"},
        {"TextFile\\shell\\print\\command", strCommandLine},
        {"InitFile", "Initialization File"},
        {"InitFile\\shell\\open\\ddeexec", "[open(\"%1\")]"},
        {"InitFile\\shell\\print\\ddeexec", "[print(\"%1\")]"},
        {"InitFile\\shell\\print\\command", strCommandLine},
        {"BatchFile", "Batch File"},
        {"BatchFile\\shell\\open\\ddeexec", "[open(\"%1\")]"},
        {"BatchFile\\shell\\open\\command", strCommandLine},
        {"BatchFile\\shell\\print", "<none>"},
        {".txt", "TextFile"},
        {".ini", "InitFile"},
        {".bat", "BatchFile"},
    };
    for (const Entry& entry : entries)
        EXPECT_EQ(Query(entry.pszKey), entry.strValue) << entry.pszKey;
}

TEST_F(ShellCommandTest, anExtensionThatNamesAnotherTypeKeepsItAndAnEmptyOneIsTaken) {
    // The length 16 counts the characters of "OtherEditor.Text" without the NUL.
    ASSERT_EQ(RegSetValue(HKEY_CLASSES_ROOT, ".txt", REG_SZ, "OtherEditor.Text", 16),
              ERROR_SUCCESS);
    // This key exists but names no type, so start-up may claim it, unlike ".txt" above, which
    // belongs to another program.
    ASSERT_EQ(RegSetValue(HKEY_CLASSES_ROOT, ".ini", REG_SZ, "", 0), ERROR_SUCCESS);
    Start("/NO");
    EXPECT_EQ(Query(".txt"), "OtherEditor.Text");
    EXPECT_EQ(Query(".ini"), "InitFile");
    // The type's own verbs are written even though its extension stays with the other program.
    EXPECT_EQ(Query("TextFile\\shell\\print\\ddeexec"), "[print(\"%1\")]");
}

TEST_F(ShellCommandTest, aDamagedEntryIsWrittenAgainAtTheNextStart) {
    Start("/NO");
    Exit();
    // The entry is damaged between two runs, because start-up is what repairs it. Unlike an
    // extension that names another type, a wrong verb is overwritten.
    ASSERT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "TextFile\\shell\\open\\ddeexec", REG_SZ, "broken", 6),
              ERROR_SUCCESS);
    m_app.reset();
    m_app = std::make_unique<CVellumApp>();
    m_app->SetExeName("VELLUM");
    m_bExited = false;
    Start("/NO");
    EXPECT_EQ(Query("TextFile\\shell\\open\\ddeexec"), "[open(\"%1\")]");
}

TEST_F(ShellCommandTest, anOpenCommandOpensTheFileInANewWindow) {
    WriteFile(DriveC("notes.txt"), "hello");
    Start("/NO");
    Send(Open(DriveC("notes.txt")));
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetPathName(), DriveC("notes.txt"));
    EXPECT_EQ(ActiveText(), "hello");
    EXPECT_TRUE(Printed().empty());
}

TEST_F(ShellCommandTest, anOpenCommandForAnOpenFileActivatesItsWindow) {
    WriteFile(DriveC("notes.txt"), "first");
    WriteFile(DriveC("other.txt"), "other");
    Start("/NO");
    CDocument* pNotes = m_app->OpenDocumentFile(DriveC("notes.txt").c_str());
    m_app->OpenDocumentFile(DriveC("other.txt").c_str());
    ProcessEvents();
    // Opening the second file must have taken the activation away from the first; otherwise the
    // last check would pass without the command doing anything.
    ASSERT_NE(ActiveDocument(), pNotes);
    Send(Open(DriveC("notes.txt")));
    // The count stays at two: the open file is found again and not loaded into another window.
    EXPECT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveDocument(), pNotes);
}

// A file opened from the desktop is seen: a minimized main window comes
// back, as it was before it was minimized, in front.
TEST_F(ShellCommandTest, anOpenOrPrintCommandRestoresAMinimizedMainWindow) {
    WriteFile(DriveC("notes.txt"), "hello");
    // Two commands and two window states give four rounds, each with an application object of its
    // own.
    for (const std::string& strCommand : {Open(DriveC("notes.txt")), Print(DriveC("notes.txt"))})
        for (int nShow : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED}) {
            SCOPED_TRACE(strCommand + (nShow == SW_SHOWNORMAL ? " normal" : " maximized"));
            Start("/NO");
            // The window is shown in the wanted state before it is minimized, so there is an
            // earlier state to return to. A plain restore to normal size would fail the maximized
            // rounds.
            MainFrame()->ShowWindow(nShow);
            MainFrame()->ShowWindow(SW_MINIMIZE);
            ProcessEvents();
            ASSERT_TRUE(MainFrame()->IsIconic());
            Send(strCommand);
            EXPECT_FALSE(MainFrame()->IsIconic());
            EXPECT_EQ(MainFrame()->IsZoomed(), nShow == SW_SHOWMAXIMIZED);
            // (The printing window takes the activation for a while after a print.)
            if (strCommand.starts_with("[open")) {
                // Activation arrives through the event loop, so it is waited for and not just
                // read.
                EXPECT_TRUE(QTest::qWaitForWindowActive(MainFrame()->GetWidget()));
            }
            // The next round calls Start again and needs an application that has not run yet.
            // After the last round the new object is left without a start.
            Exit();
            m_app = std::make_unique<CVellumApp>();
            m_app->SetExeName("VELLUM");
            m_bExited = false;
        }
}

TEST_F(ShellCommandTest, aPrintCommandForAMissingFileShowsTheErrorAndPrintsNothing) {
    WriteFile(DriveC("other.txt"), "other");
    m_script->AnswerMessageBox(IDOK);
    Start("/NO");
    // With another document open, a print command that fell back on the active document would show
    // up in the printed output.
    m_app->OpenDocumentFile(DriveC("other.txt").c_str());
    Send(Print(DriveC("gone.txt")));
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0], CString(DriveC("gone.txt")) +
                                              "\nCannot find this file.\nPlease verify that the "
                                              "correct path and file name are given.");
    EXPECT_TRUE(Printed().empty());
    // The failed print neither closes the open document nor leaves a window for the missing file.
    EXPECT_EQ(OpenDocuments().size(), 1u);
}

// The last three characters are taken as the closing ones without a look:
// with a blank after the bracket, the quote becomes part of the name.
TEST_F(ShellCommandTest, aBlankAfterTheClosingBracketMakesTheQuotePartOfTheName) {
    WriteFile(DriveC("notes.txt"), "hello");
    m_script->AnswerMessageBox(IDOK);
    Start("/NO");
    // The text now ends in a quote, a bracket pair and a blank. Cutting three characters removes
    // the parenthesis, the bracket and the blank, and leaves the quote on the name.
    Send(Open(DriveC("notes.txt")) + " ");
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    // The two characters past the path's length are the stray quote and the line break that
    // follows the name in the message.
    EXPECT_EQ(m_script->GetMessages()[0].Left(static_cast<int>(DriveC("notes.txt").size()) + 2),
              CString(DriveC("notes.txt") + "\"\n"));
    EXPECT_TRUE(OpenDocuments().empty());
}

// Other letter cases, other commands, and commands too short to hold the
// closing characters are ignored: no window, no message, no printing.
TEST_F(ShellCommandTest, commandsThatAreNotOpenOrPrintAreIgnored) {
    WriteFile(DriveC("notes.txt"), "hello");
    Start("/NO");
    const std::string path = DriveC("notes.txt");
    // The opening part [open(" has 7 characters and the closing part 3, so a complete command has
    // at least 10. The text [open("") has 9: cutting three would reach into the opening part. For
    // print the least is 11, and [print("") has 10.
    for (const std::string& strCommand :
         {"[OPEN(\"" + path + "\")]", "[Print(\"" + path + "\")]", "[close(\"" + path + "\")]",
          "open(\"" + path + "\")", " [open(\"" + path + "\")]", std::string("[open(\""),
          std::string("[open(\"\")"), std::string("[print(\""), std::string("[print(\"\")"),
          std::string("")}) {
        Send(strCommand);
        EXPECT_TRUE(OpenDocuments().empty()) << strCommand;
    }
    // No answer was set up in this test, since no command in the list may bring up a message box.
    EXPECT_TRUE(m_script->GetShown().empty());
    EXPECT_TRUE(Printed().empty());
}

TEST_F(ShellCommandTest, theResultSaysWhetherADocumentWasOpenedAndIsTrueForOtherTexts) {
    WriteFile(DriveC("notes.txt"), "hello");
    // The command for the missing file brings up the error message, which needs an answer.
    m_script->AnswerMessageBox(IDOK);
    Start("/NO");
    char szOpen[520], szMissing[520], szOther[] = "[other]";
    std::strcpy(szOpen, Open(DriveC("notes.txt")).c_str());
    std::strcpy(szMissing, Open(DriveC("gone.txt")).c_str());
    // OnDDECommand is called directly because its result is what is tested. False means that an
    // open was tried and failed; a text it does not recognise still gives true, so true alone does
    // not prove that a document was opened.
    EXPECT_TRUE(m_app->OnDDECommand(szOpen));
    EXPECT_FALSE(m_app->OnDDECommand(szMissing));
    EXPECT_TRUE(m_app->OnDDECommand(szOther));
}

} // namespace
