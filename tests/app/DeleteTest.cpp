// Delete: the document closes without the save prompt and its file goes.

#include "tests/app/AppTest.h"

#include "platform/framework/Document.h"
#include "platform/framework/MDIFrameWnd.h"
#include "resources/ResourceIds.h"

#include <filesystem>

namespace {

class DeleteTest : public AppTest {
protected:
    // The flag is set without touching the text, so an ordinary close would ask to save while the
    // file still holds "keep me". The pointer is good only as long as the document stays open.
    CDocument* OpenModified() {
        WriteFile(DriveC("README.TXT"), "keep me");
        Start("C:\\README.TXT");
        CDocument* pDoc = ActiveDocument();
        pDoc->SetModifiedFlag(TRUE);
        return pDoc;
    }
};

TEST_F(DeleteTest, cancelLeavesDocumentAndFileAsTheyWere) {
    CDocument* pDoc = OpenModified();
    m_script->AnswerMessageBox(IDCANCEL);
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_DELETE);
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0], "Delete README.TXT");
    // The mask keeps the icon bits of the message box type and drops the button bits below them.
    EXPECT_EQ(m_script->GetShown()[0].nType & 0xF0, MB_ICONQUESTION);
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(ReadFile(DriveC("README.TXT")), "keep me");
    // The document is still modified when TearDown closes the main window, so that prompt needs an
    // answer too.
    m_script->AnswerMessageBox(IDNO); // the save prompt at exit
}

// The pointer from OpenModified is dropped, since the document is gone after the command.
TEST_F(DeleteTest, okClosesWithoutSavePromptAndRemovesTheFile) {
    OpenModified();
    m_script->AnswerMessageBox(IDOK);
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_DELETE);
    ProcessEvents();
    EXPECT_EQ(m_script->GetMessages().size(), 1u); // no "Save Changes" prompt
    EXPECT_TRUE(OpenDocuments().empty());
    EXPECT_FALSE(std::filesystem::exists(DriveC("README.TXT")));
}

// A file with the same name as the untitled document's title lies on drive C. It must survive,
// which shows that a title alone is never taken for a path to delete.
TEST_F(DeleteTest, untitledDocumentClosesAndDeletesNothing) {
    WriteFile(DriveC("Untitled1"), "not ours");
    Start("");
    m_script->AnswerMessageBox(IDOK);
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_DELETE);
    ProcessEvents();
    EXPECT_EQ(m_script->GetMessages()[0], "Delete Untitled1");
    EXPECT_TRUE(OpenDocuments().empty());
    EXPECT_TRUE(std::filesystem::exists(DriveC("Untitled1")));
}

} // namespace
