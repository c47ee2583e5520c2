/*
 * Checks how the frame and its control bars work together: where the bars lie around the MDI
 * client area, and how the View commands hide and show them. The menu state is asked for through
 * the same update routing that a menu would use, without opening one. Commands are sent straight
 * to the frame, and ProcessEvents then lets the layout settle before any heights are compared.
 */
#include "BarFrame.h"

#include "platform/framework/CmdUI.h"

#include <QMdiArea>
#include <QWidget>

namespace {

// The check mark a menu item of the command would get now.
int MenuCheck(CFrameWnd* pFrame, UINT nID) {
    // No menu is attached, so the handler's SetCheck just leaves its value in m_nCheck, where it
    // can be read.
    CCmdUI state;
    state.m_nID = nID;
    state.DoUpdate(pFrame, TRUE);
    return state.m_nCheck;
}

} // namespace

TEST_F(BarsTest, theBarsSitAboveAndBelowTheDocumentWindowsArea) {
    QWidget* pClient = m_pFrame->GetMDIClient();
    QWidget* pToolBar = m_pFrame->m_wndToolBar.GetWidget();
    QWidget* pStatusBar = m_pFrame->m_wndStatusBar.GetWidget();
    // Geometry is relative to the parent widget, so the comparisons below mean something only if
    // the parent is shared.
    ASSERT_EQ(pToolBar->parentWidget(), pClient->parentWidget());
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it: the areas touch without gap or overlap.
    EXPECT_EQ(pToolBar->geometry().bottom() + 1, pClient->geometry().top());
    EXPECT_EQ(pClient->geometry().bottom() + 1, pStatusBar->geometry().top());
    EXPECT_EQ(pToolBar->height(), 28);
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), &m_pFrame->m_wndToolBar);
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_STATUS_BAR), &m_pFrame->m_wndStatusBar);
}

struct BarCommand {
    const char* pszName;
    UINT nCommand;
};

// Runs the same test body for each bar, as both are expected to behave alike.
class BarCommandTest : public BarsTest, public ::testing::WithParamInterface<BarCommand> {};

TEST_P(BarCommandTest, theViewCommandHidesAndShowsTheBarWithACheckMark) {
    // The View command's number is also the bar's control ID, so one parameter serves for the
    // lookup and for the command.
    CControlBar* pBar = m_pFrame->GetControlBar(GetParam().nCommand);
    ASSERT_NE(pBar, nullptr);
    const int cyClient = m_pFrame->GetMDIClient()->height();
    EXPECT_EQ(MenuCheck(m_pFrame, GetParam().nCommand), 1);

    m_pFrame->SendMessage(WM_COMMAND, GetParam().nCommand);
    ProcessEvents();
    EXPECT_FALSE(pBar->IsVisible());
    EXPECT_EQ(MenuCheck(m_pFrame, GetParam().nCommand), 0);
    // A hidden widget keeps its height, so this can still be read: the client area gains exactly
    // what the bar gave up.
    EXPECT_EQ(m_pFrame->GetMDIClient()->height(), cyClient + pBar->GetWidget()->height());

    m_pFrame->SendMessage(WM_COMMAND, GetParam().nCommand);
    ProcessEvents();
    EXPECT_TRUE(pBar->IsVisible());
    EXPECT_EQ(MenuCheck(m_pFrame, GetParam().nCommand), 1);
    EXPECT_EQ(m_pFrame->GetMDIClient()->height(), cyClient);
}

// The lambda names each instance after its row, so the names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bars, BarCommandTest,
                         ::testing::Values(BarCommand{"toolbar", ID_VIEW_TOOLBAR},
                                           BarCommand{"statusBar", ID_VIEW_STATUS_BAR}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A frame that has no such bar passes the menu item on along the route.
TEST_F(BarsTest, aFrameWithoutTheBarLeavesItsMenuItemToTheNextTarget) {
    // Destroying the bar's window also takes it off the frame's list, as the lookup below shows;
    // hiding it would not.
    m_pFrame->m_wndToolBar.DestroyWindow();
    ProcessEvents();
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), nullptr);
    CCmdUI state;
    state.m_nID = ID_VIEW_TOOLBAR;
    // FALSE means that nobody on this route took the update. The continue flag is down again as
    // well, so the same state can be offered to the next target.
    EXPECT_FALSE(m_pFrame->OnCmdMsg(ID_VIEW_TOOLBAR, CN_UPDATE_COMMAND_UI, &state, nullptr));
    EXPECT_FALSE(state.m_bContinueRouting);
    EXPECT_FALSE(m_pFrame->OnCmdMsg(ID_VIEW_TOOLBAR, CN_COMMAND, nullptr, nullptr));
}
