// Opening a file by name: the type by extension, an open file activated.

#include "tests/app/AppTest.h"

#include "platform/framework/Document.h"

namespace {

// Opens files through OpenDocumentFile() and checks which template takes them and what happens to
// a file that is already open. nTemplate is an index into GetTemplates(), so these cases depend on
// the order of the templates there.
struct TypeCase {
    const char* pszFile;
    int nTemplate; // 0 Text File, 1 Initialization File, 2 Batch File
};

class OpenByNameTypeTest : public AppTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(OpenByNameTypeTest, choosesTheTypeByExtension) {
    WriteFile(DriveC(GetParam().pszFile), "x");
    Start("/NO");
    CDocument* pDoc = m_app->OpenDocumentFile(DriveC(GetParam().pszFile).c_str());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetDocTemplate(), m_app->GetTemplates().at(GetParam().nTemplate));
}

// The extension counts in either case, as AUTOEXEC.BAT and run.bat show. A name with another
// extension, or with none like README, becomes a text file.
INSTANTIATE_TEST_SUITE_P(Extensions, OpenByNameTypeTest,
                         ::testing::Values(TypeCase{"CONFIG.SYS", 0}, TypeCase{"AUTOEXEC.BAT", 2},
                                           TypeCase{"WIN.INI", 1}, TypeCase{"notes.Txt", 0},
                                           TypeCase{"README", 0}, TypeCase{"run.bat", 2}));

class OpenByNameTest : public AppTest {};

TEST_F(OpenByNameTest, anOpenFileIsActivatedAndNotReadAgain) {
    std::string path = DriveC("notes.txt");
    WriteFile(path, "first");
    WriteFile(DriveC("other.txt"), "other");
    Start("/NO");
    CDocument* pFirst = m_app->OpenDocumentFile(path.c_str());
    // Takes the activation away from the first document, so that its return can be seen.
    m_app->OpenDocumentFile(DriveC("other.txt").c_str());
    // If the file were read again, the text would no longer be "first".
    WriteFile(path, "changed on disk");

    // The same file under a name in other letter case still finds the open document.
    CDocument* pAgain = m_app->OpenDocumentFile("C:\\NOTES.TXT");
    ProcessEvents();
    EXPECT_EQ(pAgain, pFirst);
    EXPECT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveDocument(), pFirst);
    EXPECT_EQ(ActiveText(), "first");
}

} // namespace
