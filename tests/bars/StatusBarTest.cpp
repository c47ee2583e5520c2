/*
 * Tests the status bar of the frame that the shared fixture builds: one stretching message pane
 * followed by three lock-key indicators. Pane texts, widths and rectangles are read back through
 * the bar, and the border test compares pixels of a grabbed picture. Where a change has to reach
 * the layout or the painting, the tests let the pending events run before they look again.
 */
#include "BarFrame.h"

#include "platform/framework/CmdUI.h"
#include "platform/gdi/Font.h"

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

// Expected widths are measured with the widget's own font, so the test holds on a machine with
// other fonts installed.
TEST_F(BarsTest, theFirstSeparatorStretchesWithoutABorderAndIndicatorsFitTheirTexts) {
    CStatusBar& bar = m_pFrame->m_wndStatusBar;
    ASSERT_EQ(bar.GetCount(), 4);
    UINT nID, nStyle;
    int cxWidth;
    bar.GetPaneInfo(0, nID, nStyle, cxWidth);
    EXPECT_EQ(nID, ID_SEPARATOR);
    EXPECT_EQ(nStyle, SBPS_NOBORDERS | SBPS_STRETCH);
    const char* const texts[] = {"CAP", "NUM", "SCRL"};
    QFontMetrics metrics(bar.GetWidget()->font());
    for (int i = 1; i < 4; ++i) {
        CString strText;
        bar.GetPaneText(i, strText);
        EXPECT_EQ(strText, texts[i - 1]);
        bar.GetPaneInfo(i, nID, nStyle, cxWidth);
        EXPECT_EQ(cxWidth, metrics.horizontalAdvance(texts[i - 1]));
        EXPECT_EQ(nStyle, SBPS_NORMAL);
    }
}

// SetIndicators takes each indicator's text from the string resource of the same ID; 0x7FFE has
// none, so the call must report failure.
TEST_F(BarsTest, anIndicatorWithoutItsStringFailsTheIndicators) {
    const UINT indicators[] = {ID_SEPARATOR, 0x7FFE};
    EXPECT_FALSE(m_pFrame->m_wndStatusBar.SetIndicators(indicators, 2));
}

// The right edge keeps a margin of 6 pixels, and a gap is required between neighbouring panes.
TEST_F(BarsTest, theStretchingPaneTakesTheWidthTheIndicatorsLeave) {
    CStatusBar& bar = m_pFrame->m_wndStatusBar;
    const int cxBar = bar.GetWidget()->width();
    CRect rcFirst, rcLast;
    bar.GetItemRect(0, &rcFirst);
    bar.GetItemRect(3, &rcLast);
    EXPECT_EQ(rcLast.right, cxBar - 6);
    int nRight = rcFirst.right;
    for (int i = 1; i < 4; ++i) {
        CRect rc;
        bar.GetItemRect(i, &rc);
        EXPECT_GT(rc.left, nRight);
        nRight = rc.right;
    }
    // Widening the frame must benefit the stretching pane alone: pane 0 grows by exactly as many
    // pixels as the bar does.
    m_pFrame->MoveWindow(10, 10, 700, 400);
    ProcessEvents();
    CRect rcWider;
    bar.GetItemRect(0, &rcWider);
    EXPECT_EQ(rcWider.Width(), rcFirst.Width() + bar.GetWidget()->width() - cxBar);
}

TEST_F(BarsTest, theMessagePaneShowsTheFramesMessageFromTheStart) {
    CString strPane;
    m_pFrame->m_wndStatusBar.GetPaneText(0, strPane);
    EXPECT_EQ(strPane, "Ready");
    m_pFrame->SetMessageText(ID_TEST_HANDLED);
    m_pFrame->m_wndStatusBar.GetPaneText(0, strPane);
    EXPECT_EQ(strPane, "Run the handled command");
}

// Without an X display the toggle keys read as off, so the indicators show nothing.
TEST_F(BarsTest, indicatorsShowNothingWhileTheirKeysAreOff) {
    CStatusBar& bar = m_pFrame->m_wndStatusBar;
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    for (int i = 1; i < 4; ++i) {
        UINT nID, nStyle;
        int cxWidth;
        bar.GetPaneInfo(i, nID, nStyle, cxWidth);
        EXPECT_TRUE(nStyle & SBPS_DISABLED);
        EXPECT_EQ(bar.GetShownText(i), "");
    }
}

// One point on the pane's left edge is read before and after the change: face grey while there is
// no border, shadow grey once SBPS_NOBORDERS is gone. The border looks sunken, dark at left and
// top and white at the right, where the last column is rc.right - 1 because the rectangle excludes
// its right edge.
TEST_F(BarsTest, aPaneGetsItsBorderWhenItsStyleLosesNoBorders) {
    CStatusBar& bar = m_pFrame->m_wndStatusBar;
    CRect rc;
    bar.GetItemRect(0, &rc);
    const QColor clrFace(192, 192, 192), clrShadow(128, 128, 128);
    EXPECT_EQ(QColor(Grab(&bar).pixel(rc.left, rc.top + 2)), clrFace);
    UINT nID, nStyle;
    int cxWidth;
    bar.GetPaneInfo(0, nID, nStyle, cxWidth);
    bar.SetPaneInfo(0, nID, SBPS_STRETCH, cxWidth);
    ProcessEvents();
    QImage picture = Grab(&bar);
    EXPECT_EQ(QColor(picture.pixel(rc.left, rc.top + 2)), clrShadow);
    EXPECT_EQ(QColor(picture.pixel(rc.left + 5, rc.top)), clrShadow);
    EXPECT_EQ(QColor(picture.pixel(rc.right - 1, rc.top + 2)), QColor(255, 255, 255));
}

// A negative height asks for characters 30 pixels high, enough to make both the CAP pane and the
// bar itself grow.
TEST_F(BarsTest, aNewFontResizesTheBarAndItsIndicators) {
    CStatusBar& bar = m_pFrame->m_wndStatusBar;
    CFont font;
    ASSERT_TRUE(font.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    const int cyBefore = bar.GetWidget()->height();
    UINT nID, nStyle;
    int cxBefore, cxAfter;
    bar.GetPaneInfo(1, nID, nStyle, cxBefore);
    bar.SetFont(&font);
    ProcessEvents();
    EXPECT_EQ(bar.GetFont(), &font);
    bar.GetPaneInfo(1, nID, nStyle, cxAfter);
    EXPECT_GT(cxAfter, cxBefore);
    EXPECT_GT(bar.GetWidget()->height(), cyBefore);
    EXPECT_EQ(cxAfter, QFontMetrics(bar.GetWidget()->font()).horizontalAdvance("CAP"));
}
