// A document's file: the bytes exactly as they are, up to 65534 of them.

#include "tests/app/AppTest.h"

#include "platform/framework/Document.h"

namespace {

class DocumentFileTest : public AppTest {
protected:
    CDocument* OpenAndSave(const std::string& name) {
        CDocument* pDoc = m_app->OpenDocumentFile(DriveC(name).c_str());
        if (pDoc) {
            EXPECT_TRUE(pDoc->OnSaveDocument(DriveC(name).c_str()));
        }
        return pDoc;
    }
};

TEST_F(DocumentFileTest, opensAndSavesExactly65534Bytes) {
    std::string bytes(65534, 'a');
    WriteFile(DriveC("big.txt"), bytes);
    Start("/NO");
    ASSERT_NE(OpenAndSave("big.txt"), nullptr);
    EXPECT_EQ(ReadFile(DriveC("big.txt")), bytes);
}

TEST_F(DocumentFileTest, refuses65535BytesWithTheTooLargeMessage) {
    WriteFile(DriveC("huge.txt"), std::string(65535, 'a'));
    m_script->AnswerMessageBox(IDOK);
    Start("/NO");
    EXPECT_EQ(m_app->OpenDocumentFile(DriveC("huge.txt").c_str()), nullptr);
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0], "The file is too large to open.");
    EXPECT_TRUE(OpenDocuments().empty());
}

TEST_F(DocumentFileTest, emptyFileOpensEmptyAndSavesAsZeroBytes) {
    WriteFile(DriveC("empty.txt"), "");
    Start("/NO");
    ASSERT_NE(OpenAndSave("empty.txt"), nullptr);
    EXPECT_EQ(ActiveText(), "");
    EXPECT_EQ(ReadFile(DriveC("empty.txt")), "");
}

TEST_F(DocumentFileTest, everyByteValueAndLoneLineEndsSurviveOpenAndSave) {
    std::string bytes = "one\ntwo\rthree\r\n";
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    bytes += std::string("\0\0end", 5);
    WriteFile(DriveC("bytes.txt"), bytes);
    Start("/NO");
    ASSERT_NE(OpenAndSave("bytes.txt"), nullptr);
    EXPECT_EQ(ActiveText().str(), bytes);
    EXPECT_EQ(ReadFile(DriveC("bytes.txt")), bytes);
}

TEST_F(DocumentFileTest, missingFileShowsTheCannotFindMessageWithItsPath) {
    m_script->AnswerMessageBox(IDOK);
    Start("/NO");
    EXPECT_EQ(m_app->OpenDocumentFile(DriveC("gone.txt").c_str()), nullptr);
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0],
              CString(DriveC("gone.txt")) +
                  "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
}

} // namespace
