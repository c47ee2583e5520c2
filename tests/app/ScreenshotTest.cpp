// Pictures of the main window in each toolbar size, of the About box and of
// the Page Setup dialog,
// written to the directory that VELLUM_SCREENSHOT_DIR names.

#include "tests/app/AppTest.h"

#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/DialogUser.h"
#include "platform/framework/MDIFrameWnd.h"

#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace {

// Each test starts the application, brings a window into the state to show and lets Save write it
// as a PNG file into m_dir. The dialogs hold up the command that opens them, so their pictures are
// taken by a step handed to the script before the command is sent. That step also closes its
// dialog, so that the SendMessage can return.
class ScreenshotTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        const char* pszDir = std::getenv("VELLUM_SCREENSHOT_DIR");
        // A failed ASSERT in SetUp keeps the test body from running, and it leaves before a null
        // pointer could reach the string assignment below.
        ASSERT_NE(pszDir, nullptr) << "VELLUM_SCREENSHOT_DIR names the pictures' directory";
        m_dir = pszDir;
    }

    void Save(QWidget* pWidget, const char* pszName) {
        // Give the bars' idle update and the painting their time.
        QTest::qWait(300);
        std::string path = m_dir + "/" + pszName;
        // QPixmap::save returns false when the directory is missing, since it creates none. EXPECT
        // rather than ASSERT lets the remaining pictures still be tried.
        EXPECT_TRUE(pWidget->grab().save(QString::fromStdString(path))) << path;
    }

    std::string m_dir;
};

TEST_F(ScreenshotTest, theMainWindowInEachToolbarSizeAndTheAboutBox) {
    WriteFile(DriveC("notes.txt"), "Vellum keeps every file in its own window.\r\n"
                                   "\r\n"
                                   "The toolbar comes in three sizes: View, Toolbar Size.\r\n");
    Start("C:\\notes.txt");
    // Set once before the loop, so the three pictures start from the same window size.
    MainFrame()->MoveWindow(0, 0, 760, 460);
    const struct {
        UINT nCommand;
        const char* pszName;
    } sizes[] = {{ID_VIEW_TOOLBAR_SMALL, "main-small.png"},
                 {ID_VIEW_TOOLBAR_REGULAR, "main-regular.png"},
                 {ID_VIEW_TOOLBAR_EXTENDED, "main-extended.png"}};
    for (const auto& size : sizes) {
        MainFrame()->SendMessage(WM_COMMAND, size.nCommand);
        Save(MainFrame()->GetWidget(), size.pszName);
    }
    m_script->ActInDialog([this](CDialog* pDlg) {
        Save(pDlg->GetWidget(), "about.png");
        CDialogUser::Click(pDlg, IDOK);
    });
    MainFrame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
}

TEST_F(ScreenshotTest, thePageSetupDialog) {
    Start("/NO");
    m_script->ActInDialog([this](CDialog* pDlg) {
        Save(pDlg->GetWidget(), "page-setup.png");
        CDialogUser::Click(pDlg, IDCANCEL);
    });
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_PAGESETUP);
}

} // namespace
