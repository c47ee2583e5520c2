// The command line: options by their first three characters as typed,
// anything else one file name.

#include "tests/app/AppTest.h"

#include "platform/framework/Document.h"
#include "platform/framework/MDIFrameWnd.h"
#include "resources/ResourceIds.h"

namespace {

class CommandLineTest : public AppTest {};

TEST_F(CommandLineTest, emptyCommandLineOpensOneUntitledTextFile) {
    Start("");
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Untitled1");
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pTextTemplate);
    EXPECT_EQ(ActiveMenu(), IDR_TEXTTYPE);
}

struct NewDocumentCase {
    const char* pszCmdLine;
    UINT nMenu;
};

// AppTest is a plain fixture, so the parameter comes in through WithParamInterface instead of
// TestWithParam.
class NewDocumentOptionTest : public AppTest,
                              public ::testing::WithParamInterface<NewDocumentCase> {};

TEST_P(NewDocumentOptionTest, opensAnUntitledDocumentOfTheType) {
    Start(GetParam().pszCmdLine);
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Untitled1");
    EXPECT_EQ(ActiveMenu(), GetParam().nMenu);
}

// "/NBX" stands for the rule that only three characters count: it is read as "/NB" and opens a
// batch file too.
INSTANTIATE_TEST_SUITE_P(Options, NewDocumentOptionTest,
                         ::testing::Values(NewDocumentCase{"/NI", IDR_INITYPE},
                                           NewDocumentCase{"/NB", IDR_BATCHTYPE},
                                           NewDocumentCase{"/NBX", IDR_BATCHTYPE}));

// No document window exists here, so ActiveMenu falls back to the menu of the frame.
TEST_F(CommandLineTest, noDocumentOptionLeavesTheMainMenu) {
    Start("/NO");
    EXPECT_TRUE(OpenDocuments().empty());
    EXPECT_EQ(ActiveMenu(), IDR_MAINFRAME);
}

// The answer is queued before Start because the message comes up during start-up. "/nb" does not
// match "/NB", so it is looked for as a file, and the message must name it as typed.
TEST_F(CommandLineTest, lowerCaseOptionIsAFileName) {
    m_script->AnswerMessageBox(IDOK);
    Start("/nb");
    EXPECT_TRUE(OpenDocuments().empty());
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_NE(m_script->GetMessages()[0].Find("Cannot find this file."), -1);
    EXPECT_NE(m_script->GetMessages()[0].Find("/nb"), -1);
}

// All four files are written first, so none brings up an error message. The active document shows
// the order of opening: AUTOEXEC.BAT has to come last.
TEST_F(CommandLineTest, systemAndDosFilesOpenAllFourWithTheLastActive) {
    WriteFile(m_windir + "/win.ini", "[windows]\r\n");
    WriteFile(m_windir + "/system.ini", "[boot]\r\n");
    WriteFile(DriveC("CONFIG.SYS"), "FILES=40\r\n");
    WriteFile(DriveC("AUTOEXEC.BAT"), "@ECHO OFF\r\n");
    Start("/SX");
    ASSERT_EQ(OpenDocuments().size(), 4u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "AUTOEXEC.BAT");
    EXPECT_EQ(ActiveText(), "@ECHO OFF\r\n");
}

// The files exist in lower case, and the title keeps the case of the name on disk.
TEST_F(CommandLineTest, systemFilesOptionOpensBothInitializationFiles) {
    WriteFile(m_windir + "/win.ini", "[windows]\r\n");
    WriteFile(m_windir + "/system.ini", "[boot]\r\n");
    Start("/SW");
    ASSERT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "system.ini");
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pIniTemplate);
}

// Two things are shown at once: the missing CONFIG.SYS costs one message and does not stop the
// next file, and autoexec.bat is found though its name is in lower case. Only one answer is
// queued, for that one message.
TEST_F(CommandLineTest, dosFilesWithoutConfigSysShowsOneErrorAndOpensAutoexec) {
    WriteFile(DriveC("autoexec.bat"), "PATH C:\\DOS\r\n");
    m_script->AnswerMessageBox(IDOK);
    Start("/SD");
    EXPECT_EQ(m_script->GetMessages().size(), 1u);
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pBatchTemplate);
    EXPECT_EQ(ActiveText(), "PATH C:\\DOS\r\n");
}

// The rest of the line is not split at blanks; otherwise this would ask for "C:\A" and "B.TXT"
// instead of one file.
TEST_F(CommandLineTest, pathWithABlankOpensAsOneFile) {
    WriteFile(DriveC("A B.TXT"), "two words");
    Start("C:\\A B.TXT");
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "A B.TXT");
    EXPECT_EQ(ActiveText(), "two words");
}

// Unlike the empty command line, this one must not bring up Untitled1, yet the main window is
// still shown.
TEST_F(CommandLineTest, embeddingOptionCreatesNoDocument) {
    Start("/Embedding");
    EXPECT_TRUE(m_app->m_bEmbedded);
    EXPECT_TRUE(OpenDocuments().empty());
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
}

} // namespace
