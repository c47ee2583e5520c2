/*
 * Supplies the resources, the document class and the application of a small three-type program,
 * and builds that program anew for each test. The resource tables are registered once, before the
 * first application exists, and the templates numbered 2, 3 and 4 find their strings and menus
 * under those numbers. SetUp points the program at a new temporary directory and then makes the
 * dialog script, the application and the main window; TearDown takes them down again. CTestDoc
 * keeps no text itself but works on the edit control of its first view.
 */
#include "FrameworkFixture.h"

#include "platform/framework/Archive.h"
#include "platform/framework/ResourceTypes.h"

#include <QApplication>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

// The templates create documents and child frames from their runtime classes alone, which needs
// this dynamic-creation support.
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
IMPLEMENT_DYNCREATE(CTestFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CTestMainFrame, CMDIFrameWnd)

const char kAskToSave[] = "Save Changes to %1?";

namespace {
// Strings 2 to 4 hold the document fields in the order of DocStringIndex, separated by newlines.
// The leading newline makes the window title empty, and dropping it would shift every field by
// one. In the messages, %1 is replaced by the file or document name.
const StringResource kStrings[] = {
    {1, "Vellum"},
    {2, "\nUntitled\nText File\nText Files (*.txt)\n.txt\nTextFile\nText file"},
    {3, "\nUntitled\nInitialization File\nInitialization Files (*.ini)\n.ini\nInitFile\n"
        "Initialization File"},
    {4, "\nUntitled\nBatch File\nBatch Files (*.bat)\n.bat\nBatchFile\nBatch File"},
    {ID_FILE_NEW, "Create a new file"},
    {ID_EDIT_COPY, "Copy the selection and puts it on the Clipboard\nCopy"},
    {AFX_IDS_APP_TITLE, "Vellum"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {AFX_IDS_OPENFILE, "File Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_ASK_TO_SAVE, kAskToSave},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FILE_TOO_LARGE, "The file is too large to open."},
    {AFX_IDP_FAILED_INVALID_PATH,
     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {AFX_IDP_FAILED_ACCESS_WRITE,
     "Unable to write to %1, it is read-only or opened by someone else."},
    {AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
};

// The menu tree is written flat: the items after an MF_POPUP belong to it until one carries
// MF_END, which closes that level. Exit ends File, and MF_END on Help itself ends the bar. Without
// the flag, one menu would run on into the next.
const MenuItemResource kMenu1[] = {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    {MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_END, ID_APP_EXIT, "E&xit\tAlt+F4"},
    {MF_POPUP | MF_END, 0, "&Help"},
    {MF_STRING | MF_END, ID_APP_ABOUT, "&About..."},
};

// Window has to stay the last popup, because the window-list test finds it with back().
const MenuItemResource kMenu2[] = {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    {MF_STRING | MF_END, ID_FILE_CLOSE, "&Close\tCtrl+K"},
    {MF_POPUP, 0, "&Edit"},
    {MF_STRING, ID_EDIT_UNDO, "&Undo\tCtrl+Z"},
    {MF_STRING, ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    {MF_STRING, ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {MF_STRING | MF_END, ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    {MF_POPUP | MF_END, 0, "&Window"},
    {MF_STRING, ID_WINDOW_CASCADE, "&Cascade"},
    {MF_STRING | MF_END, ID_WINDOW_TILE_HORZ, "&Tile Horizontally"},
};

// The three types share one table under separate numbers, so a test can tell from the resource ID
// whose menu is showing.
const MenuResource kMenus[] = {{1, kMenu1}, {2, kMenu2}, {3, kMenu2}, {4, kMenu2}};

const AccelResource kAccel1[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
};
const AcceleratorTableResource kAccelerators[] = {{1, kAccel1}};

// SetUp runs for every test, but the tables are handed over only once in the process; the static
// flag remembers that.
void RegisterOnce() {
    static bool bDone = false;
    if (!bDone)
        AfxRegisterResources({kStrings, kMenus, kAccelerators});
    bDone = true;
}
} // namespace

// The cast gives null when the first view is not an edit view. DeleteContents allows for that,
// while Serialize, GetText and SetText need the view to exist.
CEditView* CTestDoc::GetView() const {
    POSITION pos = GetFirstViewPosition();
    return dynamic_cast<CEditView*>(GetNextView(pos));
}

void CTestDoc::Serialize(CArchive& ar) {
    // The archive carries the direction, so this one call serves both loading and saving.
    GetView()->SerializeRaw(ar);
}

void CTestDoc::DeleteContents() {
    if (CEditView* pView = GetView())
        pView->GetEditCtrl().SetWindowText("");
}

CString CTestDoc::GetText() const {
    return GetView()->GetEditCtrl().GetText();
}
// The document counts as modified afterwards, which the save tests rely on.
void CTestDoc::SetText(const CString& strText) {
    GetView()->GetEditCtrl().SetText(strText);
}

// A program maps the framework's Open as the application's own command.
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CTestApp::CTestApp() : CWinApp("Vellum") {
    SetExeName("VELLUM");
    m_pTextTemplate = new CMultiDocTemplate(2, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                            RUNTIME_CLASS(CEditView));
    // The order of the three additions matters: the first template takes files of unknown type,
    // and the File Open filters follow the same order.
    AddDocTemplate(m_pTextTemplate);
    m_pIniTemplate = new CMultiDocTemplate(3, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                           RUNTIME_CLASS(CEditView));
    AddDocTemplate(m_pIniTemplate);
    m_pBatchTemplate = new CMultiDocTemplate(4, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                             RUNTIME_CLASS(CEditView));
    AddDocTemplate(m_pBatchTemplate);
}

void FrameworkTest::SetUp() {
    RegisterOnce();
    std::string strTemplate = (std::filesystem::temp_directory_path() / "fwtestXXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it is given the string's own writable
    // buffer.
    m_dir = mkdtemp(strTemplate.data());
    // Set before the application object is made, so that its profile lies below the test's
    // directory and no test reads another's settings.
    setenv("VELLUM_WINDIR", (m_dir / "windows").c_str(), 1);
    setenv("VELLUM_DRIVE_C", (m_dir / "c").c_str(), 1);
    std::filesystem::create_directories(m_dir / "windows");
    std::filesystem::create_directories(m_dir / "c");
    m_pScript = std::make_unique<CDialogScript>();
    m_pApp = std::make_unique<CTestApp>();
    // Nothing here deletes the frame; it ends through DestroyWindow in TearDown or through
    // WM_CLOSE in a test.
    m_pMainFrame = new CTestMainFrame;
    ASSERT_TRUE(m_pMainFrame->LoadFrame(1));
    m_pApp->m_pMainWnd = m_pMainFrame;
    m_pMainFrame->ShowWindow(SW_SHOWNORMAL);
    m_pApp->LoadStdProfileSettings(4);
}

void FrameworkTest::TearDown() {
    // A test may have closed the main window itself, which leaves this pointer null.
    if (m_pApp->m_pMainWnd) {
        m_pApp->CloseAllDocuments(FALSE);
        m_pApp->m_pMainWnd->DestroyWindow();
    }
    // Lets events that the closing windows have posted run while the application and the script
    // still exist.
    QApplication::processEvents();
    // An answer left over means that an expected dialog never appeared, so the test fails. The
    // script has to be asked before it is reset.
    EXPECT_FALSE(m_pScript->HasUnusedAnswers());
    m_pApp.reset();
    m_pScript.reset();
    std::error_code ec;
    // The owner's rights are added back to the directory so that it can be emptied. Both calls
    // report through ec, so a failed cleanup does not throw.
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_dir, ec);
}

std::string FrameworkTest::WriteFile(const std::string& name, const std::string& bytes) {
    std::filesystem::path path = m_dir / name;
    // The name may contain a directory, as "dir.bat/file" does, so that is created first.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller opens it. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string FrameworkTest::ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string FrameworkTest::ProfileText() const {
    return ReadFile(m_dir / "windows" / "VELLUM.INI");
}

int FrameworkTest::CountDocuments() const {
    int n = 0;
    for (CDocTemplate* pTemplate : m_pApp->GetTemplates()) {
        POSITION pos = pTemplate->GetFirstDocPosition();
        // GetNextDoc moves pos forward and clears it after the last document, so the loop counts
        // by the calls alone.
        while (pTemplate->GetNextDoc(pos))
            ++n;
    }
    return n;
}
