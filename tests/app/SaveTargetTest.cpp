// A save writes the file the document came from: when its name now leads to
// another file, the user is asked first. And the start offers back the old
// contents of a file whose save a kill interrupted.

#include "tests/app/AppTest.h"

#include "platform/framework/Document.h"
#include "platform/framework/InterruptedSaves.h"
#include "platform/system/SaveJournal.h"

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SaveTargetTest : public AppTest {
protected:
    // The document's file moved away and a link to another file put under
    // its name, as another user of a shared folder could do.
    CDocument* OpenThenSwapForALink() {
        WriteFile(DriveC("doc.txt"), "mine");
        WriteFile(DriveC("elsewhere.txt"), "someone else's");
        Start("/NO");
        CDocument* pDoc = m_app->OpenDocumentFile(DriveC("doc.txt").c_str());
        fs::rename(DriveC("doc.txt"), DriveC("moved.txt"));
        fs::create_symlink(DriveC("elsewhere.txt"), DriveC("doc.txt"));
        return pDoc;
    }
};

struct SwapCase {
    int nAnswer;
    BOOL bSaved;
    const char* pszElsewhere; // the other file after the save
};

class LinkSwapTest : public SaveTargetTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(LinkSwapTest, aNameThatNowLeadsToAnotherFileIsWrittenOnlyWhenTheUserSaysSo) {
    const SwapCase& c = GetParam();
    CDocument* pDoc = OpenThenSwapForALink();
    ASSERT_NE(pDoc, nullptr);
    m_script->AnswerMessageBox(c.nAnswer);
    EXPECT_EQ(pDoc->OnSaveDocument(DriveC("doc.txt").c_str()), c.bSaved);
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0],
              CString(DriveC("doc.txt")) +
                  "\nThis name now leads to another file than the one that was opened.\n"
                  "Save over that file?");
    EXPECT_EQ(ReadFile(DriveC("elsewhere.txt")), c.pszElsewhere);
    EXPECT_EQ(ReadFile(DriveC("moved.txt")), "mine");
    EXPECT_TRUE(fs::is_symlink(DriveC("doc.txt")));
}

INSTANTIATE_TEST_SUITE_P(Answers, LinkSwapTest,
                         ::testing::Values(SwapCase{IDNO, FALSE, "someone else's"},
                                           SwapCase{IDYES, TRUE, "mine"}));

TEST_F(SaveTargetTest, theDocumentsOwnFileIsSavedWithoutAQuestionAgainAndAgain) {
    WriteFile(DriveC("doc.txt"), "text");
    Start("/NO");
    CDocument* pDoc = m_app->OpenDocumentFile(DriveC("doc.txt").c_str());
    ASSERT_NE(pDoc, nullptr);
    // Each save by rename gives the name a new file, which is then the
    // document's own.
    EXPECT_TRUE(pDoc->OnSaveDocument(DriveC("doc.txt").c_str()));
    EXPECT_TRUE(pDoc->OnSaveDocument(DriveC("doc.txt").c_str()));
    EXPECT_TRUE(m_script->GetMessages().empty());
}

// A save in place that a kill interrupted, as the next start finds it.
TEST_F(SaveTargetTest, theStartOffersBackTheContentsFromBeforeAnInterruptedSave) {
    struct Case {
        int nAnswer;
        const char* pszAfter;
    } cases[] = {{IDYES, "old contents"}, {IDNO, "half wri"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAnswer);
        std::string path = DriveC("doc.txt");
        WriteFile(path, "old contents");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::string note;
            CSaveJournal::BeginInPlace(path, {st.st_dev, st.st_ino}, "old contents", &note);
            std::ofstream(path, std::ios::trunc) << "half wri";
            ::raise(SIGKILL);
        }
        ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
        m_script->AnswerMessageBox(c.nAnswer);
        AfxRecoverInterruptedSaves();
        ASSERT_EQ(m_script->GetMessages().size(), 1u);
        EXPECT_EQ(m_script->GetMessages()[0], CString(path) +
                                                  "\nThe last save of this file did not finish.\n"
                                                  "Put back its contents from before that save?");
        EXPECT_EQ(ReadFile(path), c.pszAfter);
        EXPECT_FALSE(fs::exists(m_windir + "/.saving"));
        // A new script for the next question (the old one goes first: only
        // one answers at a time).
        m_script.reset();
        m_script = std::make_unique<CDialogScript>();
        // Nothing is offered twice.
        AfxRecoverInterruptedSaves();
        EXPECT_TRUE(m_script->GetMessages().empty());
    }
}

// A name the Save As dialog gives is a host name: in the Windows directory,
// where DOS names find files whatever their case, it still makes a file of
// just that name and leaves an old one that differs only in case alone.
TEST_F(SaveTargetTest, saveAsInTheWindowsDirectoryLeavesAFileOfTheNameInAnotherCaseAlone) {
    WriteFile(m_windir + "/notes.ini", "old");
    Start("/NI");
    CDocument* pDoc = ActiveDocument();
    ASSERT_NE(pDoc, nullptr);
    m_script->AnswerFileDialog(CString((m_windir + "/Notes.ini").c_str()));
    EXPECT_TRUE(pDoc->DoSave(nullptr));
    EXPECT_EQ(ReadFile(m_windir + "/Notes.ini"), "");
    EXPECT_EQ(ReadFile(m_windir + "/notes.ini"), "old");
    EXPECT_EQ(pDoc->GetPathName(), CString((m_windir + "/Notes.ini").c_str()));
}

} // namespace
