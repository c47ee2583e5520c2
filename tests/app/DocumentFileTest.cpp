// A document's file: the bytes exactly as they are, up to 65534 of them.

#include "tests/app/AppTest.h"

#include "platform/framework/Document.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    EXPECT_EQ(m_script->GetMessages()[0], CString(DriveC("gone.txt")) +
                                              "\nCannot find this file.\nPlease verify that the "
                                              "correct path and file name are given.");
}

// The framework's message for a name that leads to no file to read.
CString CannotFindMessage(const std::string& path) {
    return CString(path.c_str()) +
           "\nCannot find this file.\nPlease verify that the correct path and file name are given.";
}

// What a name on the command line leads to must be a file: a pipe would hold
// the editor in open() until a writer came, and a device has no end. Either
// is refused with the framework's message for a name that leads to no file.
// Should the open block after all, a writer comes after a while, so that the
// test fails instead of hanging.
TEST_F(DocumentFileTest, aPipeOrADeviceOnTheCommandLineIsRefusedWithoutWaiting) {
    std::string fifo = DriveC("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", DriveC("zero.txt"));
    std::atomic<bool> bDone = false, bUnblocked = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 200 && !bDone; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int fd = bDone ? -1 : ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        bUnblocked = fd >= 0;
        if (fd >= 0)
            ::close(fd);
    });
    m_script->AnswerMessageBox(IDOK);
    m_script->AnswerMessageBox(IDOK);
    Start(fifo.c_str());
    EXPECT_EQ(m_app->OpenDocumentFile(DriveC("zero.txt").c_str()), nullptr);
    EXPECT_TRUE(OpenDocuments().empty());
    ASSERT_EQ(m_script->GetMessages().size(), 2u);
    EXPECT_EQ(m_script->GetMessages()[0], CannotFindMessage(fifo));
    EXPECT_EQ(m_script->GetMessages()[1], CannotFindMessage(DriveC("zero.txt")));
    bDone = true;
    watchdog.join();
    EXPECT_FALSE(bUnblocked) << "the open waited for a writer";
}

// A folder is no document either, whether its name is typed as the host
// names it or in the DOS form.
TEST_F(DocumentFileTest, aFolderOnTheCommandLineGetsTheCannotFindMessage) {
    std::filesystem::create_directories(DriveC("Letters"));
    m_script->AnswerMessageBox(IDOK);
    m_script->AnswerMessageBox(IDOK);
    Start(DriveC("Letters").c_str());
    EXPECT_EQ(m_app->OpenDocumentFile("C:\\LETTERS"), nullptr);
    EXPECT_TRUE(OpenDocuments().empty());
    ASSERT_EQ(m_script->GetMessages().size(), 2u);
    EXPECT_EQ(m_script->GetMessages()[0], CannotFindMessage(DriveC("Letters")));
    EXPECT_EQ(m_script->GetMessages()[1], CannotFindMessage(DriveC("Letters")));
}

// Files under /proc report a length of 0 and still have text.
TEST_F(DocumentFileTest, aFileThatReportsNoLengthOpensWithItsText) {
    std::string expected = ReadFile("/proc/version");
    ASSERT_FALSE(expected.empty());
    Start("/NO");
    ASSERT_NE(m_app->OpenDocumentFile("/proc/version"), nullptr);
    EXPECT_EQ(ActiveText().str(), expected);
}

} // namespace
