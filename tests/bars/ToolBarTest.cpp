/*
 * Tests the frame's toolbar: its layout, the images it draws, its mouse handling, and the button
 * states set by command updates. Mouse input goes to the bar's Qt widget through QTest, and the
 * outcome is read from the frame's counters, the button styles, the message pane or a grabbed
 * picture. Button states are recomputed when WM_IDLEUPDATECMDUI is sent, so a test that changes
 * what the frame's handlers answer sends that message before it looks or clicks.
 */
#include "BarFrame.h"

#include "platform/framework/CmdUI.h"
#include "platform/gdi/BinaryResources.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

QWidget* BarWidget(CWnd& bar) {
    return bar.GetWidget();
}

// The strip as the toolbar draws from it.
QImage TestStrip() {
    // Both this strip and the grabbed picture are compared as raw pixel values, so the strip is
    // converted to a format whose alpha is always opaque.
    const BinaryResource* pResource = AfxFindBitmapResource(IDB_TEST_STRIP);
    QImage image;
    image.loadFromData(pResource->data.data(), static_cast<int>(pResource->data.size()), "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

// Whether the image of the strip appears at the point of the picture.
bool ShowsImage(const QImage& picture, const QImage& strip, int iImage, QPoint topLeft) {
    // The images lie side by side in the strip, so image iImage starts at column iImage * cxImage.
    // A single differing pixel is enough to say no.
    for (int y = 0; y < CToolBar::cyImage; ++y)
        for (int x = 0; x < CToolBar::cxImage; ++x)
            if (picture.pixel(topLeft.x() + x, topLeft.y() + y) !=
                strip.pixel(iImage * CToolBar::cxImage + x, y))
                return false;
    return true;
}

} // namespace

// The four entries are button, separator, button, button. A separator is 8 pixels wide against a
// button's 24 and has the ID 0.
TEST_F(BarsTest, buttonsAndSeparatorsLieInOneRowAtTheirSizes) {
    CToolBar& bar = m_pFrame->m_wndToolBar;
    ASSERT_EQ(bar.GetCount(), 4);
    struct Expected {
        int nWidth;
        UINT nStyle;
        UINT nID;
    } const expected[] = {
        {24, TBBS_BUTTON, ID_TEST_HANDLED},
        {8, TBBS_SEPARATOR, 0},
        {24, TBBS_BUTTON, ID_TEST_STEERED},
        {24, TBBS_BUTTON, ID_TEST_UNHANDLED},
    };
    // -1 marks that there is no entry to the left yet; from the second entry on, each must start
    // exactly where the one before ended.
    int nRight = -1;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CRect rc;
        bar.GetItemRect(i, &rc);
        EXPECT_EQ(rc.Width(), expected[i].nWidth);
        EXPECT_EQ(rc.Height(), 22);
        if (nRight >= 0) {
            EXPECT_EQ(rc.left, nRight);
        }
        nRight = rc.right;
        EXPECT_EQ(bar.GetItemID(i), expected[i].nID);
        // The mask leaves out state bits such as disabled, which are not the subject here.
        // TBBS_BUTTON is 0, so a button passes when its separator bit is clear.
        EXPECT_EQ(bar.GetButtonStyle(i) & TBBS_SEPARATOR, expected[i].nStyle);
    }
    EXPECT_EQ(bar.CommandToIndex(ID_TEST_STEERED), 2);
    EXPECT_EQ(bar.CommandToIndex(0xABCD), -1);
}

// The count is that of the strip's images, which may exceed the buttons on the bar: 14 images here
// for three buttons. A failed load must leave the images already loaded in place.
TEST_F(BarsTest, theBitmapGivesOneImagePerButtonAndAMissingOneIsRefused) {
    CToolBar& bar = m_pFrame->m_wndToolBar;
    EXPECT_EQ(bar.GetImageCount(), 14);
    EXPECT_FALSE(bar.LoadBitmap(9999));
    EXPECT_EQ(bar.GetImageCount(), 14);
}

// A separator uses up no image: entry 2 follows the separator at 1 and therefore shows image 1,
// not image 2.
TEST_F(BarsTest, eachButtonShowsItsImageOfTheStripInOrderSkippingSeparators) {
    CToolBar& bar = m_pFrame->m_wndToolBar;
    // The update has to come before the picture, because it is what disables entry 3 and so
    // changes how that button is drawn.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    ProcessEvents();
    QImage picture = Grab(&bar);
    QImage strip = TestStrip();
    const struct {
        int nIndex;
        int iImage;
    } buttons[] = {{0, 0}, {2, 1}};
    for (const auto& button : buttons) {
        CRect rc;
        bar.GetItemRect(button.nIndex, &rc);
        // At rest, an image sits 4 pixels right of and 3 below the corner of its button.
        EXPECT_TRUE(ShowsImage(picture, strip, button.iImage, QPoint(rc.left + 4, rc.top + 3)))
            << "entry " << button.nIndex;
    }
    // The disabled button (nobody handles its command) shows its image etched.
    CRect rcDisabled;
    bar.GetItemRect(3, &rcDisabled);
    EXPECT_FALSE(ShowsImage(picture, strip, 2, QPoint(rcDisabled.left + 4, rcDisabled.top + 3)));
}

// While pressed, the image moves one pixel right and down, from the resting offset (4, 3) to (5,
// 4), and the inner top-left edge turns shadow grey. Releasing clears the pressed state.
TEST_F(BarsTest, aPressedButtonSinksAndMovesItsImage) {
    CToolBar& bar = m_pFrame->m_wndToolBar;
    QTest::mousePress(BarWidget(bar), Qt::LeftButton, {}, ButtonCentre(0));
    ProcessEvents();
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_PRESSED);
    QImage picture = Grab(&bar);
    CRect rc;
    bar.GetItemRect(0, &rc);
    EXPECT_TRUE(ShowsImage(picture, TestStrip(), 0, QPoint(rc.left + 5, rc.top + 4)));
    EXPECT_EQ(QColor(picture.pixel(rc.left + 1, rc.top + 1)), QColor(128, 128, 128));
    QTest::mouseRelease(BarWidget(bar), Qt::LeftButton, {}, ButtonCentre(0));
    EXPECT_FALSE(bar.GetButtonStyle(0) & TBBS_PRESSED);
}

// A press and a release on the same button run the command once, and the message pane's text is
// back at its idle wording afterwards.
TEST_F(BarsTest, clickingAButtonRoutesItsCommandLikeAMenuItem) {
    QTest::mouseClick(BarWidget(m_pFrame->m_wndToolBar), Qt::LeftButton, {}, ButtonCentre(0));
    EXPECT_EQ(m_pFrame->m_nHandled, 1);
    EXPECT_EQ(m_pFrame->GetMessageText(), "Ready");
}

// The button that was pressed lets go as soon as the pointer leaves it, and the one under the
// pointer at release was never pressed. So neither command may run.
TEST_F(BarsTest, aButtonLetGoAwayFromItSendsNothing) {
    QWidget* pWidget = BarWidget(m_pFrame->m_wndToolBar);
    QTest::mousePress(pWidget, Qt::LeftButton, {}, ButtonCentre(0));
    QTest::mouseMove(pWidget, ButtonCentre(2));
    EXPECT_FALSE(m_pFrame->m_wndToolBar.GetButtonStyle(0) & TBBS_PRESSED);
    QTest::mouseRelease(pWidget, Qt::LeftButton, {}, ButtonCentre(2));
    EXPECT_EQ(m_pFrame->m_nHandled, 0);
    EXPECT_EQ(m_pFrame->m_nSteered, 0);
}

// The update handlers that the menus use decide the buttons' states.
struct UpdateCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* pszName;
    int nIndex;
    BOOL bEnableSteered;
    // 0 is unchecked, 1 checked and 2 indeterminate, as the frame's update handler passes it on.
    int nCheckSteered;
    // Holds just the disabled, checked and indeterminate bits; other style bits are masked out
    // before the comparison.
    UINT nExpectedStyle;
};

class ToolBarUpdateTest : public BarsTest, public ::testing::WithParamInterface<UpdateCase> {};

// The frame's two fields are set first, since the update message reads them through the handler to
// work out the new style.
TEST_P(ToolBarUpdateTest, updateHandlersSetTheButtonsState) {
    const UpdateCase& c = GetParam();
    m_pFrame->m_bEnableSteered = c.bEnableSteered;
    m_pFrame->m_nCheckSteered = c.nCheckSteered;
    m_pFrame->m_wndToolBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    UINT nStyle = m_pFrame->m_wndToolBar.GetButtonStyle(c.nIndex);
    EXPECT_EQ(nStyle & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE), c.nExpectedStyle);
}

// Entry 0 has a command handler but no update handler and stays enabled; entry 3 has neither and
// is disabled automatically. The cases for entry 2 vary what its update handler answers, so its
// state follows the handler.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolBarUpdateTest,
    ::testing::Values(UpdateCase{"handledWithoutUpdateHandler", 0, TRUE, 0, 0},
                      UpdateCase{"handledByNobody", 3, TRUE, 0, TBBS_DISABLED},
                      UpdateCase{"enabledByItsHandler", 2, TRUE, 0, 0},
                      UpdateCase{"disabledByItsHandler", 2, FALSE, 0, TBBS_DISABLED},
                      UpdateCase{"checkedByItsHandler", 2, TRUE, 1, TBBS_CHECKED},
                      UpdateCase{"indeterminate", 2, TRUE, 2, TBBS_INDETERMINATE}),
    [](const auto& info) { return std::string(info.param.pszName); });

// Changing m_bEnableSteered has no effect on the button until the next update message, so one is
// sent after each change. The second click shows that the button works again and that the first
// was refused because of its state, not because it missed.
TEST_F(BarsTest, aDisabledButtonCannotBeClicked) {
    m_pFrame->m_bEnableSteered = FALSE;
    m_pFrame->m_wndToolBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    QTest::mouseClick(BarWidget(m_pFrame->m_wndToolBar), Qt::LeftButton, {}, ButtonCentre(2));
    EXPECT_EQ(m_pFrame->m_nSteered, 0);
    m_pFrame->m_bEnableSteered = TRUE;
    m_pFrame->m_wndToolBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    QTest::mouseClick(BarWidget(m_pFrame->m_wndToolBar), Qt::LeftButton, {}, ButtonCentre(2));
    EXPECT_EQ(m_pFrame->m_nSteered, 1);
}

// Each move replaces the prompt at once. The separator at entry 1 has no command, so pointing at
// it brings the idle text back.
TEST_F(BarsTest, pointingAtAButtonShowsItsPromptInTheMessagePane) {
    QWidget* pWidget = BarWidget(m_pFrame->m_wndToolBar);
    CString strPane;
    QTest::mouseMove(pWidget, ButtonCentre(0));
    m_pFrame->m_wndStatusBar.GetPaneText(0, strPane);
    EXPECT_EQ(strPane, "Run the handled command");
    QTest::mouseMove(pWidget, ButtonCentre(2));
    m_pFrame->m_wndStatusBar.GetPaneText(0, strPane);
    EXPECT_EQ(strPane, "Run the steered command");
    QTest::mouseMove(pWidget, ButtonCentre(1));
    m_pFrame->m_wndStatusBar.GetPaneText(0, strPane);
    EXPECT_EQ(strPane, "Ready");
}

// The new row puts the handled command at index 1, where the old row had a separator. The click
// therefore counts only if both the layout and the command IDs were replaced.
TEST_F(BarsTest, newButtonsReplaceTheOldAtOnce) {
    CToolBar& bar = m_pFrame->m_wndToolBar;
    const UINT buttons[] = {ID_TEST_STEERED, ID_TEST_HANDLED};
    ASSERT_TRUE(bar.SetButtons(buttons, 2));
    EXPECT_EQ(bar.GetCount(), 2);
    QTest::mouseClick(BarWidget(bar), Qt::LeftButton, {}, ButtonCentre(1));
    EXPECT_EQ(m_pFrame->m_nHandled, 1);
}

namespace {

// A bar destroyed with its owner (an in-place frame ending) leaves its
// widget to be deleted once the events in hand are handled: events that
// still reach the widget, such as the pointer leaving it, touch nothing.
TEST_F(BarsTest, eventsThatReachTheWidgetOfADestroyedBarTouchNothing) {
    auto pToolBar = std::make_unique<CToolBar>();
    auto pStatusBar = std::make_unique<CStatusBar>();
    ASSERT_TRUE(pToolBar->Create(m_pFrame));
    ASSERT_TRUE(pToolBar->LoadBitmap(IDB_TEST_STRIP));
    ASSERT_TRUE(pToolBar->SetButtons(kTestButtons, 4));
    ASSERT_TRUE(pStatusBar->Create(m_pFrame));
    // A QPointer turns null when its widget is deleted, which lets the test tell a widget still
    // waiting for deletion from one that is gone.
    QPointer<QWidget> pToolWidget = pToolBar->GetWidget();
    QPointer<QWidget> pStatusWidget = pStatusBar->GetWidget();
    pToolBar->DestroyWindow();
    pStatusBar->DestroyWindow();
    pToolBar.reset();
    pStatusBar.reset();
    ASSERT_FALSE(pToolWidget.isNull()) << "the widget went at once; nothing is left to test";
    // From here on the bar objects no longer exist while their widgets do. A handler that still
    // reached for its bar would use freed memory.
    QTest::mouseMove(pToolWidget, QPoint(10, 10));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pToolWidget, &leave);
    pToolWidget->repaint();
    // Setting a font sends the widget a font change event, the same path on which a living status
    // bar would measure its panes anew.
    pStatusWidget->setFont(QFont("Monospace", 20));
    pStatusWidget->repaint();
    // Deferred deletions wait for control to return to an event loop, which does not happen inside
    // a test body, so they are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pToolWidget.isNull());
    EXPECT_TRUE(pStatusWidget.isNull());
}

} // namespace
