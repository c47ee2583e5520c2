// The application object: the recent-file list and its profile keys, the
// embedding option, the document strings and the framework's main order.

#include "FrameworkFixture.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/RecentFileList.h"

// Drives the application object through opened files, profile calls, command lines and menu
// commands, then reads the outcome from the recent-file list, the profile on disk, the templates
// and the recorded dialogs. The fixture tests each work on a fresh application with a four-entry
// list and a profile of their own, while the command-line test builds bare application objects. An
// answer is queued before the action that opens its dialog, and the fixture fails a test that
// leaves one unused.
TEST_F(FrameworkTest, recentFileListKeepsFourMostRecentFirstAndWritesThemAtExit) {
    // Five names overflow the four entries, so 1.txt drops out and the list reads 5, 4, 3, 2.
    // Opening 3.txt again moves it to the front without a second entry, which gives 3, 5, 4, 2.
    for (const char* pszName : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "3.txt"}) {
        CDocument* pDoc = m_pApp->OpenDocumentFile(WriteFile(pszName, "x").c_str());
        ASSERT_NE(pDoc, nullptr);
        // With the document closed, the second 3.txt is opened anew instead of activating a
        // document that is still open.
        pDoc->OnCloseDocument();
    }
    CRecentFileList& list = *m_pApp->m_pRecentFileList;
    std::string dir = m_dir.string() + "/";
    EXPECT_EQ(list[0], CString(dir + "3.txt"));
    EXPECT_EQ(list[1], CString(dir + "5.txt"));
    EXPECT_EQ(list[2], CString(dir + "4.txt"));
    EXPECT_EQ(list[3], CString(dir + "2.txt"));

    CCmdUI state;
    list.UpdateMenu(&state);
    ASSERT_TRUE(state.m_menuItems);
    EXPECT_EQ((*state.m_menuItems)[0], CString("&1 " + dir + "3.txt"));

    m_pApp->ExitInstance();
    std::string profile = ProfileText();
    EXPECT_NE(profile.find("[Recent File List]"), std::string::npos);
    EXPECT_NE(profile.find("File1=" + dir + "3.txt"), std::string::npos);
    EXPECT_NE(profile.find("File4=" + dir + "2.txt"), std::string::npos);
    EXPECT_EQ(profile.find("PreviewPages"), std::string::npos); // 0 is not written
}

TEST_F(FrameworkTest, recentFileThatCannotBeOpenedLeavesTheList) {
    std::string path = WriteFile("gone.txt", "x");
    m_pApp->OpenDocumentFile(path.c_str())->OnCloseDocument();
    // The file had to exist once to enter the list. Removing it now leaves an entry that the menu
    // command cannot open, and the queued OK answers the error message.
    std::filesystem::remove(path);
    m_pScript->AnswerMessageBox(IDOK);
    m_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    EXPECT_TRUE((*m_pApp->m_pRecentFileList)[0].IsEmpty());
    CCmdUI state;
    m_pApp->m_pRecentFileList->UpdateMenu(&state);
    EXPECT_FALSE(state.m_bEnabled); // the grayed placeholder
}

TEST_F(FrameworkTest, recentFileListIsReadBackAtStart) {
    m_pApp->WriteProfileString("Recent File List", "File1", "/a/one.txt");
    m_pApp->WriteProfileString("Recent File List", "File2", "/a/two.txt");
    // SetUp has already loaded the settings from an empty profile, so they are loaded again to
    // pick up the two entries just written.
    m_pApp->LoadStdProfileSettings(4);
    EXPECT_EQ((*m_pApp->m_pRecentFileList)[1], "/a/two.txt");
    // The key does not exist yet, so the default 7 comes back.
    EXPECT_EQ(m_pApp->GetProfileInt("Settings", "PreviewPages", 7), 7u);
    EXPECT_TRUE(m_pApp->WriteProfileInt("Settings", "PreviewPages", -2));
    EXPECT_NE(ProfileText().find("PreviewPages=-2"), std::string::npos);
}

TEST(Application, runEmbeddedFindsAndRemovesTheOption) {
    struct Case {
        const char* pszCmdLine;
        BOOL bEmbedded;
        const char* pszRest;
    } cases[] = {
        {"/Embedding", TRUE, ""},
        {"-Embedding", TRUE, ""},
        {"/Embedding C:\\A B.TXT", TRUE, "C:\\A B.TXT"},
        {"file.txt -Embedding", TRUE, "file.txt"},
        {"/embedding", FALSE, "/embedding"},
        {"Embedding", FALSE, "Embedding"},
        {"", FALSE, ""},
    };
    for (const Case& c : cases) {
        CWinApp app("Test");
        app.SetCommandLine(c.pszCmdLine);
        // The option is cut out together with the space beside it: "file.txt -Embedding" leaves
        // "file.txt". Without a leading slash or dash, or in other letter case, it is ordinary
        // text and the line stays whole.
        EXPECT_EQ(app.RunEmbedded(), c.bEmbedded) << c.pszCmdLine;
        EXPECT_STREQ(app.m_lpCmdLine, c.pszRest) << c.pszCmdLine;
    }
}

TEST_F(FrameworkTest, documentStringFieldsComeFromTheStringOfTheResource) {
    struct Case {
        CDocTemplate::DocStringIndex index;
        const char* pszText;
    } cases[] = {
        {CDocTemplate::windowTitle, ""},
        {CDocTemplate::docName, "Untitled"},
        {CDocTemplate::fileNewName, "Text File"},
        {CDocTemplate::filterName, "Text Files (*.txt)"},
        {CDocTemplate::filterExt, ".txt"},
        {CDocTemplate::regFileTypeId, "TextFile"},
        {CDocTemplate::regFileTypeName, "Text file"},
    };
    // String 2 of the resources holds these fields separated by newlines, and the index selects
    // one. It begins with a newline, so the window title is empty and yet GetDocString succeeds.
    for (const Case& c : cases) {
        CString str;
        EXPECT_TRUE(m_pApp->m_pTextTemplate->GetDocString(str, c.index));
        EXPECT_EQ(str, c.pszText);
    }
}

TEST_F(FrameworkTest, fileOpenOffersTheTypesInOrderThenAllFiles) {
    // An answer without a path stands for a cancelled dialog, so the filters can be examined while
    // no document opens.
    m_pScript->AnswerFileDialog(std::nullopt);
    m_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    ASSERT_EQ(m_pScript->GetShown().size(), 1u);
    const CDialogScript::Shown& shown = m_pScript->GetShown()[0];
    EXPECT_EQ(shown.strKind, "FileOpen");
    EXPECT_EQ(shown.strText, "File Open");
    // The filters are recorded as the title: the filterName field of each template in the order
    // the templates were added, then the all-files entry.
    EXPECT_EQ(shown.strTitle, "Text Files (*.txt)|Initialization Files (*.ini)|Batch Files "
                              "(*.bat)|All Files (*.*)");
    EXPECT_EQ(CountDocuments(), 0);
}
