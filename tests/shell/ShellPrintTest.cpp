// A print command from the shell prints the file with Quick Print.

#include "tests/shell/ShellTest.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"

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

} // namespace
