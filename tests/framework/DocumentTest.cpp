// Opening, saving and closing documents: types by extension, untitled
// names, the file-error messages, saves that never damage the old file.

#include "FrameworkFixture.h"

#include "platform/framework/FileDialog.h"
#include "platform/system/File.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

namespace fs = std::filesystem;

// Takes documents from opening through editing and saving to closing, against real files in the
// fixture's temporary directory. Files are opened through the application, which picks the
// template, and untitled documents through a template with a null path. The tests edit by way of
// CTestDoc and then compare the bytes on disk, the modified state and the recorded dialogs. Where
// a check depends on denied access, it is skipped for a user whom file modes do not stop.
TEST_F(FrameworkTest, opensFileWithTypeChosenByExtension) {
    // Letter case does not matter, and only the last dot of the last path component counts:
    // "a.b.ini" is an initialization file, while "dir.bat/file" has no extension. An extension
    // that no template claims, such as ".SYS", and a missing one both go to the first template.
    struct Case {
        const char* pszName;
        int nTemplate; // 0 text, 1 initialization, 2 batch
    } cases[] = {
        {"CONFIG.SYS", 0}, {"AUTOEXEC.BAT", 2}, {"WIN.INI", 1}, {"notes.Txt", 0},
        {"noext", 0},      {"dir.bat/file", 0}, {"a.b.ini", 1}, {"RUN.bAt", 2},
    };
    for (const Case& c : cases) {
        std::string path = WriteFile(c.pszName, "x");
        CDocument* pDoc = m_pApp->OpenDocumentFile(path.c_str());
        ASSERT_NE(pDoc, nullptr) << c.pszName;
        // GetTemplates keeps the order in which CTestApp added the templates, so nTemplate is an
        // index into it.
        EXPECT_EQ(pDoc->GetDocTemplate(), m_pApp->GetTemplates()[c.nTemplate]) << c.pszName;
    }
}

TEST_F(FrameworkTest, openDocumentIsActivatedAndNotReadAgain) {
    std::string path = WriteFile("a.txt", "first");
    auto* pDoc = static_cast<CTestDoc*>(m_pApp->OpenDocumentFile(path.c_str()));
    ASSERT_NE(pDoc, nullptr);
    // A second document takes the activation away from a.txt, so the last check shows that opening
    // a.txt again gives it back.
    m_pApp->OpenDocumentFile(WriteFile("b.txt", "other").c_str());
    // The disk now differs from the open document, so reading the file again would show in
    // GetText.
    WriteFile("a.txt", "changed on disk");
    EXPECT_EQ(m_pApp->OpenDocumentFile(path.c_str()), pDoc);
    EXPECT_EQ(pDoc->GetText(), "first");
    EXPECT_EQ(CountDocuments(), 2);
    EXPECT_EQ(m_pMainFrame->GetActiveDocument(), pDoc);
}

TEST_F(FrameworkTest, untitledDocumentsAreNumberedPerType) {
    // A null path makes an empty untitled document. Each template counts for itself, so the first
    // batch document is Untitled1 although two text documents exist.
    CDocument* pText1 = m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    CDocument* pText2 = m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    CDocument* pBatch1 = m_pApp->m_pBatchTemplate->OpenDocumentFile(nullptr);
    EXPECT_EQ(pText1->GetTitle(), "Untitled1");
    EXPECT_EQ(pText2->GetTitle(), "Untitled2");
    EXPECT_EQ(pBatch1->GetTitle(), "Untitled1");
    EXPECT_TRUE(pText1->GetPathName().IsEmpty());
    CString strCaption;
    m_pMainFrame->GetWindowText(strCaption);
    // The caption belongs to the batch document, which was opened last; the text document opened
    // just before it would show Untitled2.
    EXPECT_EQ(strCaption, "Vellum - Untitled1");
}

TEST_F(FrameworkTest, everyByteValueSurvivesOpenAndSave) {
    // Every byte value, then a lone LF, a lone CR and a CR LF: any conversion of characters or
    // line ends on the way in or out would change the comparison.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    bytes += "line\nlone LF\rlone CR\r\n";
    std::string path = WriteFile("all.txt", bytes);
    auto* pDoc = static_cast<CTestDoc*>(m_pApp->OpenDocumentFile(path.c_str()));
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetText().str(), bytes);
    EXPECT_FALSE(pDoc->IsModified());
    // With the file gone, the bytes compared below can only come from this save, which has to
    // write even though the document is unmodified.
    fs::remove(path);
    ASSERT_TRUE(pDoc->DoFileSave());
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST_F(FrameworkTest, fileOfExactly65534BytesOpensAndOneMoreIsRefused) {
    std::string ok = WriteFile("ok.txt", std::string(65534, 'a'));
    std::string big = WriteFile("big.txt", std::string(65535, 'a'));
    EXPECT_NE(m_pApp->OpenDocumentFile(ok.c_str()), nullptr);
    m_pScript->AnswerMessageBox(IDOK);
    EXPECT_EQ(m_pApp->OpenDocumentFile(big.c_str()), nullptr);
    EXPECT_EQ(m_pScript->GetMessages(), std::vector<CString>{"The file is too large to open."});
    // Only ok.txt is counted; a refused file must not leave a half-opened document in its
    // template.
    EXPECT_EQ(CountDocuments(), 1);
}

TEST_F(FrameworkTest, openFailuresShowTheFrameworkMessages) {
    std::string missing = (m_dir / "missing.txt").string();
    std::string missingDir = (m_dir / "nodir" / "x.txt").string();
    std::string unreadable = WriteFile("locked.txt", "secret");
    // Mode 0 denies reading to the owner as well, though not to a privileged user.
    chmod(unreadable.c_str(), 0);
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {missing, missing + "\nCannot find this file.\nPlease verify that the correct path and "
                            "file name are given."},
        {missingDir, missingDir + "\nCannot find this file.\nPlease verify that the correct path "
                                  "and file name are given."},
        {unreadable, "Unable to read from " + unreadable + ", it is opened by someone else."},
    };
    for (const Case& c : cases) {
        if (access(c.path.c_str(), R_OK) == 0)
            continue; // a user who may read any file
        m_pScript->AnswerMessageBox(IDOK);
        EXPECT_EQ(m_pApp->OpenDocumentFile(c.path.c_str()), nullptr);
        ASSERT_FALSE(m_pScript->GetShown().empty());
        EXPECT_EQ(m_pScript->GetShown().back().strText, c.message);
        EXPECT_EQ(m_pScript->GetShown().back().strTitle, "Vellum");
        // nType packs buttons and icon into one value, so the mask leaves just the icon bits to
        // compare.
        EXPECT_EQ(m_pScript->GetShown().back().nType & MB_ICONMASK, MB_ICONEXCLAMATION);
    }
    // The two missing paths fail for every user, so two dialogs are the least to expect; the third
    // depends on who runs the test.
    EXPECT_GE(m_pScript->GetShown().size(), 2u);
    EXPECT_EQ(CountDocuments(), 0);
}

TEST_F(FrameworkTest, eachFileErrorCauseHasItsMessage) {
    CTestDoc doc;
    // bSaving chooses the reading or the writing text for denied access and for I/O errors, and
    // tooManyOpenFiles is reported as an I/O error. A missing file and a bad path share one text.
    // The causes endOfFile and none have no text of their own and get the general message for a
    // failed open or save.
    struct Case {
        int cause;
        BOOL bSaving;
        const char* pszMessage;
    } cases[] = {
        {CFileException::fileNotFound, FALSE,
         "F\nCannot find this file.\nPlease verify that the "
         "correct path and file name are given."},
        {CFileException::badPath, TRUE,
         "F\nCannot find this file.\nPlease verify that the "
         "correct path and file name are given."},
        {CFileException::accessDenied, FALSE,
         "Unable to read from F, it is opened by someone else."},
        {CFileException::accessDenied, TRUE,
         "Unable to write to F, it is read-only or opened by someone else."},
        {CFileException::diskFull, TRUE, "Destination disk drive is full."},
        {CFileException::hardIO, FALSE, "An unexpected error occurred while reading F."},
        {CFileException::tooManyOpenFiles, TRUE, "An unexpected error occurred while writing F."},
        {CFileException::endOfFile, FALSE, "Failed to open document."},
        {CFileException::none, TRUE, "Failed to save document."},
    };
    for (const Case& c : cases) {
        CFileException e(c.cause);
        m_pScript->AnswerMessageBox(IDOK);
        doc.ReportFileException("F", &e, c.bSaving);
        // Messages pile up over the loop, so the one for this case is the last.
        EXPECT_EQ(m_pScript->GetMessages().back(), c.pszMessage) << c.cause;
    }
}

// The write fails halfway (a file size limit stands in for a full disk).
TEST_F(FrameworkTest, failedSaveLeavesOldFileUntouched) {
    std::string path = WriteFile("keep.txt", "old contents");
    auto* pDoc = static_cast<CTestDoc*>(m_pApp->OpenDocumentFile(path.c_str()));
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetText(CString(std::string(4096, 'n')));
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. When it is
    // ignored the write fails with an error instead, which the save can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, because an unprivileged process cannot raise a hard limit
    // again. At 100 bytes, the 4096 characters cannot be written whole.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    m_pScript->AnswerMessageBox(IDOK);
    BOOL bSaved = pDoc->OnSaveDocument(path.c_str());
    // The limit holds for the whole process, so it is lifted before the checks, ahead of whatever
    // else may write a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(ReadFile(path), "old contents");
    ASSERT_EQ(m_pScript->GetMessages().size(), 1u);
    // The edit must still count as unsaved, or closing the document would drop it without a
    // question.
    EXPECT_TRUE(pDoc->IsModified());
    // Looks for a partly written file left beside the old one, under any name that begins with
    // keep.txt.
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(m_dir))
        if (entry.path().filename().string().starts_with("keep.txt") && entry.path() != path)
            leftovers.push_back(entry.path().string());
    EXPECT_TRUE(leftovers.empty());
}

TEST_F(FrameworkTest, saveKeepsPermissionsAndSymbolicLink) {
    std::string target = WriteFile("real.txt", "before");
    // This mode differs from the one a new file commonly gets, so a save that puts a new file in
    // place has to carry it over.
    chmod(target.c_str(), 0640);
    fs::path link = m_dir / "link.txt";
    fs::create_symlink(target, link);
    auto* pDoc = static_cast<CTestDoc*>(m_pApp->OpenDocumentFile(link.c_str()));
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetText("after");
    // Saving goes through the link's path. The text has to reach real.txt; a new file put at the
    // link's own path would turn the link into a plain file and leave real.txt at "before".
    ASSERT_TRUE(pDoc->OnSaveDocument(link.c_str()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "after");
    struct stat st {};
    stat(target.c_str(), &st);
    // st_mode also holds the file type, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FrameworkTest, saveModifiedAnswersYesNoCancel) {
    std::string path = WriteFile("ask.txt", "text");
    auto* pDoc = static_cast<CTestDoc*>(m_pApp->OpenDocumentFile(path.c_str()));
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetText("edited");
    EXPECT_TRUE(pDoc->IsModified());

    // Cancel gives FALSE, which tells the caller not to go on and discard the document.
    m_pScript->AnswerMessageBox(IDCANCEL);
    EXPECT_FALSE(pDoc->SaveModified());
    EXPECT_EQ(m_pScript->GetMessages().back(),
              CString("Save Changes to ") + pDoc->GetPathName() + "?");
    EXPECT_EQ(m_pScript->GetShown().back().nType & MB_TYPEMASK, MB_YESNOCANCEL);
    EXPECT_EQ(ReadFile(path), "text");

    // No gives TRUE without writing and leaves the document modified, which is why the next call
    // asks again.
    m_pScript->AnswerMessageBox(IDNO);
    EXPECT_TRUE(pDoc->SaveModified());
    EXPECT_EQ(ReadFile(path), "text");

    m_pScript->AnswerMessageBox(IDYES);
    EXPECT_TRUE(pDoc->SaveModified());
    EXPECT_EQ(ReadFile(path), "edited");
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(FrameworkTest, yesOnUntitledOrReadOnlyDocumentAsksForANameFirst) {
    auto* pDoc = static_cast<CTestDoc*>(m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr));
    pDoc->SetText("fresh");
    std::string chosen = (m_dir / "chosen.txt").string();
    // The document has no path yet, so Yes leads on to the Save As dialog. Both answers have to be
    // queued before the one call that uses them.
    m_pScript->AnswerMessageBox(IDYES);
    m_pScript->AnswerFileDialog(CString(chosen));
    EXPECT_TRUE(pDoc->SaveModified());
    // GetMessages holds message boxes alone, so the question is still its last entry although the
    // file dialog came later; GetShown holds both kinds.
    EXPECT_EQ(m_pScript->GetMessages().back(), "Save Changes to Untitled1?");
    EXPECT_EQ(m_pScript->GetShown().back().strKind, "FileSave");
    // The Save As dialog asks before it replaces a file that exists.
    EXPECT_TRUE(m_pScript->GetShown().back().nType & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(ReadFile(chosen), "fresh");
    EXPECT_EQ(pDoc->GetTitle(), "chosen.txt");

    // The document now has a path that cannot be written. DoFileSave then asks for another name,
    // and chosen.txt keeps its first text.
    chmod(chosen.c_str(), 0444);
    if (access(chosen.c_str(), W_OK) == 0)
        return; // a user who may write any file
    pDoc->SetText("second");
    std::string other = (m_dir / "other.txt").string();
    m_pScript->AnswerFileDialog(CString(other));
    EXPECT_TRUE(pDoc->DoFileSave());
    EXPECT_EQ(ReadFile(chosen), "fresh");
    EXPECT_EQ(ReadFile(other), "second");
}

TEST_F(FrameworkTest, closingTheMainWindowAsksEachModifiedDocument) {
    auto* pDoc = static_cast<CTestDoc*>(m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr));
    pDoc->SetText("unsaved");
    // Cancel for a single document stops the whole close: the main window and the document both
    // stay.
    m_pScript->AnswerMessageBox(IDCANCEL);
    m_pMainFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_pApp->m_pMainWnd, m_pMainFrame);
    EXPECT_EQ(CountDocuments(), 1);
    m_pScript->AnswerMessageBox(IDNO);
    m_pMainFrame->SendMessage(WM_CLOSE);
    // A null m_pMainWnd is the sign that the main window is gone. TearDown tests the same pointer
    // and then leaves the window alone.
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    EXPECT_EQ(CountDocuments(), 0);
}
