// The main window's toolbar in its three sizes, its status bar, and the
// toolbar size and placement it keeps in VELLUM.INI between runs.

#include "tests/app/AppTest.h"

#include "app/MainFrame.h"
#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/MenuBar.h"
#include "platform/system/PrivateProfile.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the whole program and checks the main window from outside: its toolbar entries, status bar
// panes, menu items and placement. The fixture's helpers read and write the Settings section of
// the profile, so a test can prepare values before a start and look at what an exit left behind.
// The id lists are the expected toolbar layouts, shared by the tests that take the size from the
// profile and those that switch it while the program runs.
constexpr UINT S = 0; // a separator

// Separators have no image: of these 18 entries 4 are separators, which leaves the 14 images the
// tests expect.
const std::vector<UINT> kSmall = {57600, 57601, 57603, 57602, 32775, 32776, 32787, S, 57635,
                                  57634, 57637, 57632, S,     57643, S,     57607, S, 32772};
// The small layout's commands in the same order plus four more, 57636, 57650, 57608 and 32769, so
// 18 images.
const std::vector<UINT> kRegular = {57600, 57601, 57603, 57602, 32775, 32776, 32787, S,
                                    57635, 57634, 57637, 57632, S,     57643, S,     57636,
                                    S,     57650, S,     57607, 57608, 32769, S,     32772};
// The regular layout's commands in the same order plus six more, so 24 images. A command added to
// a layout changes both its list here and the image count in the tests.
const std::vector<UINT> kExtended = {57600, 57601, 57603, 57602, 32775, 32776, 32787, S,
                                     57635, 57634, 57637, 57632, S,     57643, S,     57636,
                                     57640, 57641, S,     57650, 57651, 57652, 57649, S,
                                     57607, 57608, 32769, 1004,  S,     32772};

class MainFrameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Some tests write files into this directory before they start the program, so it has to
        // exist by then.
        std::filesystem::create_directories(m_windir);
    }

    // Start with the show command the system gives the program.
    void StartShown(const char* pszCmdLine, int nCmdShow) {
        // The command line and show command are set before InitInstance(), which acts on them. An
        // ASSERT that fails in this helper leaves only the helper; the calling test goes on with
        // its next line.
        m_app->SetCommandLine(pszCmdLine);
        m_app->m_nCmdShow = nCmdShow;
        ASSERT_TRUE(m_app->InitApplication());
        ASSERT_TRUE(m_app->InitInstance());
        ProcessEvents();
    }

    // Exits if still running, then starts a new run of the program.
    void Restart(int nCmdShow = SW_SHOWNORMAL) {
        if (!m_bExited)
            Exit();
        // The old program object is destroyed before the new one is made. Assigning the new one
        // directly would construct it while the old one still lived.
        m_app.reset();
        m_app = std::make_unique<CVellumApp>();
        m_app->SetExeName("VELLUM");
        // Cleared for the new run, or the next Restart() would take it for ended and skip its
        // Exit().
        m_bExited = false;
        StartShown("/NO", nCmdShow);
    }

    CMainFrame* Frame() const { return static_cast<CMainFrame*>(MainFrame()); }
    // The cast is unchecked and relies on the bar with this id being a CToolBar.
    CToolBar* ToolBar() const {
        return static_cast<CToolBar*>(MainFrame()->GetControlBar(AFX_IDW_TOOLBAR));
    }
    CStatusBar* StatusBar() const {
        return static_cast<CStatusBar*>(MainFrame()->GetControlBar(AFX_IDW_STATUS_BAR));
    }

    // Lists the ids from the first position to the last. A separator reports id 0, which is why
    // the expected lists hold S in those places.
    std::vector<UINT> ToolBarEntries() const {
        std::vector<UINT> entries;
        for (int i = 0; i < ToolBar()->GetCount(); ++i)
            entries.push_back(ToolBar()->GetItemID(i));
        return entries;
    }

    // A key that is not in the profile gives "(none)", so a test can tell a setting never written
    // from an empty one. The buffer holds values of up to 127 characters.
    std::string Setting(const char* pszKey) const {
        char szValue[128];
        GetPrivateProfileString("Settings", pszKey, "(none)", szValue, sizeof szValue,
                                ProfilePath().c_str());
        return szValue;
    }

    // Uses the same section and file as Setting(). Tests call it before the start, so that the
    // program finds the value when it comes up.
    void WriteSetting(const char* pszKey, const char* pszValue) const {
        WritePrivateProfileString("Settings", pszKey, pszValue, ProfilePath().c_str());
    }

    // The item of the command in the menu bar as it is shown now.
    QAction* MenuItem(UINT nID) const {
        std::vector<QMenu*> menus = MainFrame()->GetMenuBar()->GetPopups();
        // The list grows while it is walked: submenus found on the way are appended and searched
        // later. The loop goes by index because push_back() may move the elements and would
        // invalidate iterators.
        for (size_t i = 0; i < menus.size(); ++i)
            for (QAction* pAction : menus[i]->actions()) {
                // An item that opens a submenu is never returned itself. An action without the id
                // property reads as 0, so an nID of 0 is refused, or it would match the first such
                // action.
                if (pAction->menu())
                    menus.push_back(pAction->menu());
                else if (pAction->property("vellumCommandId").toUInt() == nID && nID != 0)
                    return pAction;
            }
        return nullptr;
    }

    // QWidget::geometry() leaves out the window frame, so this is the position and size of the
    // inside of the window.
    QRect Geometry() const { return MainFrame()->GetWidget()->geometry(); }

    // What the toolbar's button and the menu item of a command show after
    // their update handlers ran.
    bool ButtonEnabled(UINT nID) const {
        // Sent directly so that the button's state is current now and not only at the next idle
        // time. As in MFC, TRUE asks for commands without a handler to be disabled.
        ToolBar()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return !(ToolBar()->GetButtonStyle(ToolBar()->CommandToIndex(nID)) & TBBS_DISABLED);
    }
};

TEST_F(MainFrameTest, noProfileGivesTheSmallToolbarAndItsSizeIsWrittenAtExit) {
    Start("/NO");
    EXPECT_EQ(ToolBarEntries(), kSmall);
    EXPECT_EQ(ToolBar()->GetImageCount(), 14);
    Exit();
    EXPECT_EQ(Setting("TBSize"), "0");
    // Counts commas: nine of them separate the ten numbers of a saved placement.
    int nFields = 0;
    for (char c : Setting("WindowPos"))
        nFields += c == ',';
    EXPECT_EQ(nFields, 9) << Setting("WindowPos");
}

// One run with a given toolbar setting: pszSetting is in the profile before the start and
// pszWritten is expected there after the exit. The two differ for a value out of range, as "7"
// comes back as "1".
struct SizeCase {
    const char* pszName;
    const char* pszSetting;
    const std::vector<UINT>* pEntries;
    int nImages;
    const char* pszWritten;
};

class ToolBarSizeTest : public MainFrameTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ToolBarSizeTest, theSettingChoosesTheLayoutAndAnOddOneBecomesRegular) {
    const SizeCase& c = GetParam();
    WriteSetting("TBSize", c.pszSetting);
    Start("/NO");
    EXPECT_EQ(ToolBarEntries(), *c.pEntries);
    EXPECT_EQ(ToolBar()->GetImageCount(), c.nImages);
    Exit();
    EXPECT_EQ(Setting("TBSize"), c.pszWritten);
}

// The values 0 to 2 come back unchanged; 7 and -1 try both sides of that range and get the regular
// layout.
INSTANTIATE_TEST_SUITE_P(Settings, ToolBarSizeTest,
                         ::testing::Values(SizeCase{"small", "0", &kSmall, 14, "0"},
                                           SizeCase{"regular", "1", &kRegular, 18, "1"},
                                           SizeCase{"extended", "2", &kExtended, 24, "2"},
                                           SizeCase{"seven", "7", &kRegular, 18, "1"},
                                           SizeCase{"negative", "-1", &kRegular, 18, "1"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(MainFrameTest, theSizeCanChangeAtAnyTimeAndExtendedSurvivesARestart) {
    Start("/NO");
    // The steps end with extended so that the restart has to bring back a size other than the
    // small one used without a setting.
    const struct {
        UINT nCommand;
        const std::vector<UINT>* pEntries;
    } steps[] = {{ID_VIEW_TOOLBAR_EXTENDED, &kExtended},
                 {ID_VIEW_TOOLBAR_SMALL, &kSmall},
                 {ID_VIEW_TOOLBAR_REGULAR, &kRegular},
                 {ID_VIEW_TOOLBAR_EXTENDED, &kExtended}};
    // Measured once in the small size; the bar must keep this height through the changes of
    // layout.
    const int cyToolBar = ToolBar()->GetWidget()->height();
    for (const auto& step : steps) {
        MainFrame()->SendMessage(WM_COMMAND, step.nCommand);
        EXPECT_EQ(ToolBarEntries(), *step.pEntries);
        EXPECT_EQ(ToolBar()->GetWidget()->height(), cyToolBar);
    }
    // Nothing is written until the program closes.
    EXPECT_EQ(Setting("TBSize"), "(none)");
    // Restart() exits the running program first, and that exit writes the size the new run reads.
    Restart();
    EXPECT_EQ(ToolBarEntries(), kExtended);
    EXPECT_EQ(ToolBar()->GetImageCount(), 24);
}

TEST_F(MainFrameTest, closingMaximizedStartsMaximizedAndRestoresTheSavedRectangle) {
    Start("/NO");
    MainFrame()->MoveWindow(40, 50, 500, 400);
    MainFrame()->ShowWindow(SW_SHOWMAXIMIZED);
    ProcessEvents();
    Exit();
    // The second number is the show command, here maximized. The last four are the left, top,
    // right and bottom of the normal rectangle: 40 + 500 = 540 and 50 + 400 = 450. They keep the
    // size from before the window was maximized.
    EXPECT_EQ(Setting("WindowPos"), "2,3,-1,-1,-1,-1,40,50,540,450");
    Restart();
    EXPECT_TRUE(MainFrame()->IsZoomed());
    // Leaving the maximized state shows whether the normal rectangle came back along with it.
    MainFrame()->ShowWindow(SW_RESTORE);
    ProcessEvents();
    EXPECT_EQ(Geometry(), QRect(40, 50, 500, 400));
}

TEST_F(MainFrameTest, closingMinimizedStartsMinimized) {
    Start("/NO");
    MainFrame()->MoveWindow(30, 20, 450, 350);
    MainFrame()->ShowWindow(SW_SHOWMINIMIZED);
    ProcessEvents();
    Exit();
    // Show command 2 is minimized, and the rectangle is again the normal one: 30 + 450 = 480 and
    // 20 + 350 = 370.
    EXPECT_EQ(Setting("WindowPos"), "0,2,-1,-1,-1,-1,30,20,480,370");
    Restart();
    EXPECT_TRUE(MainFrame()->IsIconic());
    EXPECT_EQ(Geometry(), QRect(30, 20, 450, 350));
}

TEST_F(MainFrameTest, aMinimizedStartReplacesTheSavedMaximizedState) {
    // The saved show command 3 asks for a maximized window, but the one given at the start is
    // minimized and wins.
    WriteSetting("WindowPos", "2,3,-1,-1,-1,-1,40,50,540,450");
    StartShown("/NO", SW_SHOWMINIMIZED);
    EXPECT_TRUE(MainFrame()->IsIconic());
    EXPECT_FALSE(MainFrame()->IsZoomed());
}

// A saved state that hides the window would leave the editor running with
// no window: the window comes back as normal, in its saved place.
TEST_F(MainFrameTest, aSavedHiddenStateRestoresTheWindowAsNormal) {
    // The second number, 0, is the show command that hides a window. The rectangle after it must
    // still be used: 540 - 40 = 500 wide and 450 - 50 = 400 high.
    WriteSetting("WindowPos", "0,0,-1,-1,-1,-1,40,50,540,450");
    StartShown("/NO", SW_SHOWNORMAL);
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
    EXPECT_FALSE(MainFrame()->IsIconic());
    EXPECT_FALSE(MainFrame()->IsZoomed());
    EXPECT_EQ(Geometry(), QRect(40, 50, 500, 400));
}

// A text for the WindowPos setting. bAccepted says whether it should be taken, and so which set of
// expectations applies.
struct PlacementCase {
    const char* pszName;
    const char* pszValue;
    bool bAccepted;
};

class WindowPosTest : public MainFrameTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WindowPosTest, onlyTenNumbersPlaceTheWindow) {
    const PlacementCase& c = GetParam();
    WriteSetting("WindowPos", c.pszValue);
    Start("/NO");
    WINDOWPLACEMENT wp;
    // A marker: finding 77 again after a refused load shows that the record was not touched.
    wp.showCmd = 77;
    // The start has already placed the window by this setting. It is loaded once more here to see
    // the return value and the record.
    EXPECT_EQ(Frame()->LoadWindowPlacement(wp), c.bAccepted ? TRUE : FALSE);
    if (c.bAccepted) {
        EXPECT_EQ(wp.length, 22);
        EXPECT_EQ(Geometry(), QRect(40, 50, 500, 400));
    } else {
        EXPECT_EQ(wp.showCmd, 77) << "the record is left as it was";
        EXPECT_NE(Geometry(), QRect(40, 50, 500, 400));
    }
    EXPECT_FALSE(MainFrame()->IsIconic());
}

// Reading ends with the tenth number, so text after it does no harm. A missing number, text in
// front or an empty value refuses the whole setting, and no part of it is applied.
INSTANTIATE_TEST_SUITE_P(
    Values, WindowPosTest,
    ::testing::Values(PlacementCase{"tenNumbers", "0,1,-1,-1,-1,-1,40,50,540,450", true},
                      PlacementCase{"tenNumbersThenText", "0,1,-1,-1,-1,-1,40,50,540,450,9 x",
                                    true},
                      PlacementCase{"nineNumbers", "0,1,-1,-1,-1,-1,40,50,540", false},
                      PlacementCase{"leadingText", "x0,1,-1,-1,-1,-1,40,50,540,450", false},
                      PlacementCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(MainFrameTest, aPositionOffTheScreenIsUsedAsItIs) {
    WriteSetting("WindowPos", "0,1,-1,-1,-1,-1,-3000,-2000,-2600,-1700");
    Start("/NO");
    WINDOWPLACEMENT wp;
    ASSERT_TRUE(Frame()->LoadWindowPlacement(wp));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(wp.rcNormalPosition, (RECT{-3000, -2000, -2600, -1700}));
    // The offscreen platform moves the window by its frame, and no further.
    EXPECT_LT(Geometry().left(), -2990);
    EXPECT_LT(Geometry().top(), -1990);
    // The size follows from the saved edges: -2600 - (-3000) = 400 and -1700 - (-2000) = 300.
    EXPECT_EQ(Geometry().size(), QSize(400, 300));
}

TEST_F(MainFrameTest, aCancelledExitHasAlreadyWrittenBothSettings) {
    Start("");
    ActiveDocument()->SetModifiedFlag(TRUE);
    MainFrame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR_EXTENDED);
    // Queued before the command, since the question about the modified document comes up while the
    // exit is being handled.
    m_script->AnswerMessageBox(IDCANCEL);
    MainFrame()->SendMessage(WM_COMMAND, ID_APP_EXIT);
    ProcessEvents();
    // A main window that is still there shows that Cancel stopped the exit.
    ASSERT_NE(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(Setting("TBSize"), "2");
    EXPECT_NE(Setting("WindowPos"), "(none)");
    // The document is still modified, so the next exit asks again. This answer lets it end without
    // saving.
    m_script->AnswerMessageBox(IDNO);
}

TEST_F(MainFrameTest, theStatusBarHasABorderedMessagePaneKeyIndicatorsAndItsOwnFont) {
    Start("/NO");
    CStatusBar* pBar = StatusBar();
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->GetCount(), 4);
    UINT nID, nStyle;
    int cxWidth;
    pBar->GetPaneInfo(0, nID, nStyle, cxWidth);
    EXPECT_EQ(nID, ID_SEPARATOR);
    // The whole style is compared: a pane that also had SBPS_NOBORDERS would fail, which is how
    // the border is checked.
    EXPECT_EQ(nStyle, SBPS_STRETCH);
    const char* const texts[] = {"CAP", "NUM", "SCRL"};
    for (int i = 1; i < 4; ++i) {
        CString strText;
        pBar->GetPaneText(i, strText);
        EXPECT_EQ(strText, texts[i - 1]);
    }
    CString strMessage;
    pBar->GetPaneText(0, strMessage);
    EXPECT_EQ(strMessage, "Ready");
    LOGFONT lf;
    ASSERT_NE(pBar->GetFont(), nullptr);
    ASSERT_TRUE(pBar->GetFont()->GetLogFont(&lf));
    // In a LOGFONT a positive height is that of the character cell; a negative one would mean the
    // characters alone.
    EXPECT_EQ(lf.lfHeight, 8);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
}

// The buttons ask the same update handlers as the menu items of their commands.
TEST_F(MainFrameTest, buttonsAreEnabledExactlyWhenTheirMenuItemsAre) {
    // The extended layout holds all commands of the other two, so this size covers the most
    // buttons.
    WriteSetting("TBSize", "2");
    Start("/NO");
    // The pass without a document has to come first, because the second one opens a document and
    // leaves it open.
    for (bool bWithDocument : {false, true}) {
        if (bWithDocument)
            m_app->m_pTextTemplate->OpenDocumentFile(nullptr);
        // Brings the menu items up to date; ButtonEnabled() does the same for the toolbar.
        MainFrame()->UpdateMenuState();
        int nCompared = 0;
        for (UINT nID : kExtended) {
            // Looked up again in each pass, because the menu bar changes with the active document.
            // Separators and commands without a menu item give null and are skipped.
            QAction* pAction = MenuItem(nID);
            if (!pAction)
                continue;
            ++nCompared;
            EXPECT_EQ(ButtonEnabled(nID), pAction->isEnabled())
                << "command " << nID << (bWithDocument ? " with a document" : "");
        }
        // Guards against a test that passes because hardly any menu items were found to compare.
        EXPECT_GE(nCompared, bWithDocument ? 20 : 5);
        if (!bWithDocument) {
            EXPECT_FALSE(ButtonEnabled(ID_FILE_SAVE));
        }
    }
}

TEST_F(MainFrameTest, clickingAButtonRunsItsCommand) {
    // The command opens these two files, so they must be on disk before the click.
    WriteFile(m_windir + "/win.ini", "[windows]\r\n");
    WriteFile(m_windir + "/system.ini", "[boot]\r\n");
    Start("/NO");
    CRect rc;
    ToolBar()->GetItemRect(ToolBar()->CommandToIndex(ID_FILE_SYSTEMFILES), &rc);
    // A real mouse click in the middle of the button, so the bar's own hit testing takes part.
    QTest::mouseClick(ToolBar()->GetWidget(), Qt::LeftButton, {},
                      QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    ProcessEvents();
    ASSERT_EQ(OpenDocuments().size(), 2u);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "system.ini");
}

// With a document open the item passes the document window's frame first.
TEST_F(MainFrameTest, theViewMenuHidesTheToolbarAndTakesItsCheckMark) {
    Start("");
    ASSERT_NE(ActiveDocument(), nullptr);
    QAction* pItem = MenuItem(ID_VIEW_TOOLBAR);
    ASSERT_NE(pItem, nullptr);
    // The check mark is set by the update handlers, so it is read only after an update, here and
    // again after the item was chosen.
    MainFrame()->UpdateMenuState();
    EXPECT_TRUE(pItem->isChecked());
    pItem->trigger();
    ProcessEvents();
    MainFrame()->UpdateMenuState();
    EXPECT_FALSE(ToolBar()->IsVisible());
    EXPECT_FALSE(pItem->isChecked());
}

TEST_F(MainFrameTest, theHighlightedMenuItemsPromptShowsInTheMessagePane) {
    Start("/NO");
    QAction* pItem = MenuItem(ID_HELP_CONTENTS);
    ASSERT_NE(pItem, nullptr);
    // hover() gives the signal of a highlighted item without opening the menu.
    pItem->hover();
    CString strPane;
    StatusBar()->GetPaneText(0, strPane);
    EXPECT_EQ(strPane, "Opens the help file vellum.hlp and displays the Contents");
    MenuItem(ID_VIEW_TOOLBAR_SMALL)->hover();
    StatusBar()->GetPaneText(0, strPane);
    EXPECT_EQ(strPane, "Sets the Toolbar size to Small");
}

// Document windows opened normal in the main window at its default size each
// lie wholly inside its client area, however many there are.
TEST_F(MainFrameTest, documentWindowsOpenWhollyInsideTheClientArea) {
    // Makes document windows open normal; the check that none is zoomed relies on it.
    WriteSetting("ShowCmd", "1");
    for (int i = 0; i < 8; ++i)
        WriteFile(DriveC("note" + std::to_string(i) + ".txt"), "text");
    Start("/NO");
    QMdiArea* pArea = MainFrame()->GetMDIClient();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(m_app->OpenDocumentFile(DriveC("note" + std::to_string(i) + ".txt").c_str()),
                  nullptr);
        ProcessEvents();
        CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
        ASSERT_NE(pChild, nullptr);
        ASSERT_FALSE(pChild->IsZoomed());
        const QRect frame = pChild->GetWidget()->geometry();
        // QMdiArea keeps its subwindows inside the viewport, so the frame's geometry and the
        // viewport's rect() share one origin and can be compared directly.
        EXPECT_TRUE(pArea->viewport()->rect().contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

} // namespace
