/*
 * Tests saving and restoring a frame's placement through WINDOWPLACEMENT. A record is built or
 * read back, applied to the frame, and compared with the window's state and geometry. The normal
 * rectangle has to survive while the window is maximized or minimized, since restoring depends on
 * it. Events are processed after most state changes so that the window has taken them in before it
 * is asked.
 */
#include "BarFrame.h"

#include <QWidget>

namespace {

// rcNormal holds edges, not a size: its right and bottom are positions.
WINDOWPLACEMENT Placement(UINT nShowCmd, UINT nFlags, RECT rcNormal) {
    WINDOWPLACEMENT wp;
    wp.length = sizeof wp;
    wp.flags = nFlags;
    wp.showCmd = nShowCmd;
    wp.ptMinPosition = POINT{-1, -1};
    wp.ptMaxPosition = POINT{-1, -1};
    wp.rcNormalPosition = rcNormal;
    return wp;
}

} // namespace

// Three words for length, flags and command, two points of two words and a rectangle of four make
// 11 words of 2 bytes, 22 in all. A wider field type would change the layout of the record.
TEST_F(BarsTest, theRecordHasTheOldLayoutOfElevenWords) {
    EXPECT_EQ(sizeof(WINDOWPLACEMENT), 22u);
}

// MoveWindow takes a size but the placement reports edges: 100 + 400 gives the right edge 500, and
// 120 + 300 the bottom edge 420.
TEST_F(BarsTest, aNormalWindowsPlacementIsItsRectangle) {
    m_pFrame->MoveWindow(100, 120, 400, 300);
    ProcessEvents();
    WINDOWPLACEMENT wp;
    ASSERT_TRUE(m_pFrame->GetWindowPlacement(&wp));
    EXPECT_EQ(wp.length, 22);
    EXPECT_EQ(wp.showCmd, SW_SHOWNORMAL);
    EXPECT_EQ(wp.flags, 0);
    EXPECT_EQ(wp.rcNormalPosition, (RECT{100, 120, 500, 420}));
}

// The rectangle read while maximized must be the one to return to, not the area now filled. After
// restoring, 450 - 50 and 360 - 60 give the size 400 by 300.
TEST_F(BarsTest, aMaximizedWindowKeepsItsNormalRectangleForRestoring) {
    const RECT rcNormal{50, 60, 450, 360};
    WINDOWPLACEMENT wp = Placement(SW_SHOWMAXIMIZED, 0, rcNormal);
    ASSERT_TRUE(m_pFrame->SetWindowPlacement(&wp));
    ProcessEvents();
    EXPECT_TRUE(m_pFrame->IsZoomed());
    WINDOWPLACEMENT read;
    ASSERT_TRUE(m_pFrame->GetWindowPlacement(&read));
    EXPECT_EQ(read.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(read.rcNormalPosition, rcNormal);
    m_pFrame->ShowWindow(SW_RESTORE);
    ProcessEvents();
    EXPECT_FALSE(m_pFrame->IsZoomed());
    QRect geometry = m_pFrame->GetWidget()->geometry();
    EXPECT_EQ(geometry, QRect(50, 60, 400, 300));
}

// Without WPF_RESTORETOMAXIMIZED in the flags, restoring leads to the normal state.
TEST_F(BarsTest, aMinimizedWindowIsIconicAndNotZoomed) {
    WINDOWPLACEMENT wp = Placement(SW_SHOWMINIMIZED, 0, RECT{20, 30, 420, 330});
    ASSERT_TRUE(m_pFrame->SetWindowPlacement(&wp));
    ProcessEvents();
    EXPECT_TRUE(m_pFrame->IsIconic());
    EXPECT_FALSE(m_pFrame->IsZoomed());
    WINDOWPLACEMENT read;
    ASSERT_TRUE(m_pFrame->GetWindowPlacement(&read));
    EXPECT_EQ(read.showCmd, SW_SHOWMINIMIZED);
    EXPECT_EQ(read.flags, 0);
    EXPECT_EQ(read.rcNormalPosition, (RECT{20, 30, 420, 330}));
    m_pFrame->ShowWindow(SW_RESTORE);
    EXPECT_FALSE(m_pFrame->IsIconic());
    EXPECT_FALSE(m_pFrame->IsZoomed());
}

// The flag is the sole memory of the earlier maximized state: while iconic, the window does not
// count as zoomed, yet restoring must maximize it.
TEST_F(BarsTest, aWindowMinimizedFromMaximizedRestoresMaximized) {
    WINDOWPLACEMENT wp =
        Placement(SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, RECT{20, 30, 420, 330});
    ASSERT_TRUE(m_pFrame->SetWindowPlacement(&wp));
    ProcessEvents();
    EXPECT_TRUE(m_pFrame->IsIconic());
    EXPECT_FALSE(m_pFrame->IsZoomed());
    WINDOWPLACEMENT read;
    ASSERT_TRUE(m_pFrame->GetWindowPlacement(&read));
    EXPECT_EQ(read.flags, WPF_RESTORETOMAXIMIZED);
    m_pFrame->ShowWindow(SW_RESTORE);
    ProcessEvents();
    EXPECT_TRUE(m_pFrame->IsZoomed());
}

TEST_F(BarsTest, aWindowThatIsGoneHasNoPlacement) {
    m_pFrame->DestroyWindow();
    m_pFrame = nullptr;
    // This object was never given a window, so both calls must fail instead of reading or moving
    // anything.
    CWnd wnd;
    WINDOWPLACEMENT wp;
    EXPECT_FALSE(wnd.GetWindowPlacement(&wp));
    EXPECT_FALSE(wnd.SetWindowPlacement(&wp));
}
