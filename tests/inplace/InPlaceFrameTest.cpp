// The editor's in-place frame on a real document, activated in a container
// of the tests' own on the private X server.

#include "tests/app/AppTest.h"
#include "tests/inplace/FakeContainer.h"

#include "docview/PadView.h"
#include "oleserver/InPlaceFrame.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/EditViewFind.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/ole/inplace/OleCntrFrameWnd.h"
#include "platform/ole/inplace/XEmbedClient.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Each test gets the started application with one document and an in-place frame for it, not yet
// active. A test calls Activate to put the frame into a FakeContainer, then acts on the view, the
// bars or the frame and reads what the container recorded. The frame holds the view from creation
// on, so View and Text go through it.
class InPlaceFrameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Start("");
        m_pDoc = ActiveDocument();
        ASSERT_NE(m_pDoc, nullptr);
        m_pFrame = static_cast<CInPlaceFrame*>(
            COleIPFrameWnd::CreateForDocument(m_app->m_pTextTemplate, m_pDoc));
        ASSERT_NE(m_pFrame, nullptr);
        // The tests count on this text: "Hello " is 0 to 6 and "in" is 6 to 8.
        View()->GetEditCtrl().SetWindowText("Hello in place");
    }
    void TearDown() override {
        // A test that has ended the activation itself sets m_pFrame to null. Otherwise the frame
        // goes first and the container after it, because the frame was activated with a bare
        // pointer to the container.
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        ProcessEvents();
        m_pContainer.reset();
        // What the test typed is not to be saved.
        m_pDoc->SetModifiedFlag(FALSE);
        AppTest::TearDown();
    }

    CPadView* View() const { return static_cast<CPadView*>(m_pFrame->GetActiveView()); }
    CString Text() const { return View()->GetEditCtrl().GetText(); }

    void Activate(bool bFrame = true) {
        m_pContainer = std::make_unique<FakeContainer>(bFrame);
        ASSERT_TRUE(m_pFrame->ActivateInPlace(m_pContainer.get()));
        // Activation of the window arrives through X events, so the test must wait for it before
        // it sends keys.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return QApplication::activeWindow() == m_pFrame->GetWidget(); }, 10000));
    }

    // The offset is the pointer's way from the point where the drag began, applied to both the
    // local and the global position. A drag therefore passes the same point each time with a
    // growing offset.
    static void SendMouse(QWidget* pWidget, QEvent::Type type, QPoint point, QPoint offset = {}) {
        QPoint global = pWidget->mapToGlobal(point) + offset;
        // buttons is the state after the event, so on release the left button no longer counts as
        // held.
        Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(point + offset), QPointF(point + offset), QPointF(global),
                          Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(pWidget, &event);
    }

    CDocument* m_pDoc = nullptr;
    CInPlaceFrame* m_pFrame = nullptr;
    std::unique_ptr<FakeContainer> m_pContainer;
};

TEST_F(InPlaceFrameTest, theTemplateMakesTheInPlaceFrameWithItsResizeBarAroundTheView) {
    EXPECT_TRUE(m_pFrame->IsKindOf(RUNTIME_CLASS(CInPlaceFrame)));
    EXPECT_EQ(m_pFrame->GetDescendantWindow(AFX_IDW_RESIZE_BAR), &m_pFrame->m_wndIPResizeBar);
    // The document's own view, from its window.
    POSITION pos = m_pDoc->GetFirstViewPosition();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View(), m_pDoc->GetNextView(pos));
    // GetNextView moves the position on; null afterwards means the document has just this one
    // view.
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(View()->GetParentFrame(), m_pFrame);
    // No toolbar before a container asks for the tools.
    EXPECT_EQ(m_pFrame->m_wndIPToolBar.GetSafeHwnd(), nullptr);
}

TEST_F(InPlaceFrameTest, activeInPlaceTheFrameLiesInTheDocumentAreaAroundTheObject) {
    Activate();
    QWidget* pWidget = m_pFrame->GetWidget();
    ASSERT_TRUE(CXEmbedClient::IsEmbedded(pWidget));
    EXPECT_EQ(XParentOf(pWidget->winId()), m_pContainer->m_pDocArea->winId());
    // The object at (40, 30)-(240, 130), the hatched border outside it.
    constexpr int cx = COleResizeBar::cxBorder;
    // The object is 200 by 100. The frame starts one border width to the left of and above it and
    // is larger by two border widths each way, so the view inside, shifted by cx, covers exactly
    // the object's rectangle.
    EXPECT_EQ(pWidget->geometry(), QRect(40 - cx, 30 - cx, 200 + 2 * cx, 100 + 2 * cx));
    EXPECT_EQ(View()->GetWidget()->geometry(), QRect(cx, cx, 200, 100));
    EXPECT_EQ(m_pFrame->m_wndIPResizeBar.GetWidget()->geometry(), pWidget->rect());
}

TEST_F(InPlaceFrameTest, theToolbarTakesRoomAtTheTopOfTheContainersFrameWithFivePositions) {
    Activate();
    CToolBar& bar = m_pFrame->m_wndIPToolBar;
    ASSERT_EQ(bar.GetCount(), 5);
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); ++i)
        ids.push_back(bar.GetItemID(i));
    // The 0 is the separator: it takes a position but has no picture, hence five items and four
    // images.
    EXPECT_EQ(ids, (std::vector<UINT>{ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_APP_ABOUT}));
    EXPECT_EQ(bar.GetImageCount(), 4);
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_TOOLBAR);
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_ALIGN_TOP);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(bar.GetCommandTarget(), m_pFrame);

    COleCntrFrameWnd* pStrip = m_pFrame->GetContainerFrame();
    ASSERT_NE(pStrip, nullptr);
    // The strip is a child of the container's frame window, whereas the in-place frame is a child
    // of the document area.
    EXPECT_EQ(XParentOf(pStrip->GetWidget()->winId()), m_pContainer->m_pFrame->winId());
    int cy = bar.GetBarHeight();
    // It starts below the container's 20 pixel menu bar and spans the full width of 600.
    EXPECT_EQ(pStrip->GetWidget()->geometry(), QRect(0, FakeContainer::cyMenu, 600, cy));
    ASSERT_EQ(m_pContainer->m_borderSpace.size(), 1u);
    // The rectangle holds a width for each side, not a place: cy at the top and nothing at the
    // left, right and bottom.
    EXPECT_EQ(*m_pContainer->m_borderSpace[0], CRect(0, cy, 0, 0));
}

TEST_F(InPlaceFrameTest, copyOnTheInPlaceToolbarCopiesTheSelectionOfTheView) {
    Activate();
    View()->GetEditCtrl().SetSel(6, 8);
    CToolBar& bar = m_pFrame->m_wndIPToolBar;
    CRect rc;
    // The button is clicked at its middle, found from its command, so the test does not depend on
    // button sizes.
    bar.GetItemRect(bar.CommandToIndex(ID_EDIT_COPY), &rc);
    QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    // The link item of the range: its text is the selected part.
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/plain;charset=utf-8"), "in");
}

TEST_F(InPlaceFrameTest, theEditingKeysActInPlaceAndF5DoesNot) {
    Activate();
    QWidget* pEdit = View()->GetWidget();
    CEdit& edit = View()->GetEditCtrl();
    // The order of the steps matters. Ctrl+X removes "Hello " and Ctrl+Z brings it back;
    // Shift+Delete and Alt+Backspace do the same with the older keys. Each undo thus restores the
    // full text for the steps after it, and each paste puts back what the copy before it took.
    struct Step {
        int nKey;
        Qt::KeyboardModifiers modifiers;
        const char* pszText; // after the key
    };
    // "Hello in place" with "Hello " selected before each step.
    const Step steps[] = {
        {Qt::Key_X, Qt::ControlModifier, "in place"},
        {Qt::Key_Z, Qt::ControlModifier, "Hello in place"},
        {Qt::Key_Delete, Qt::ShiftModifier, "in place"},
        {Qt::Key_Backspace, Qt::AltModifier, "Hello in place"},
        {Qt::Key_C, Qt::ControlModifier, "Hello in place"},
        {Qt::Key_V, Qt::ControlModifier, "Hello in place"},
        {Qt::Key_Insert, Qt::ControlModifier, "Hello in place"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Hello in place"},
        {Qt::Key_F5, Qt::NoModifier, "Hello in place"},
    };
    for (const Step& step : steps) {
        // Selecting again is needed because the key before may have changed or dropped the
        // selection.
        edit.SetSel(0, 6);
        QTest::keyClick(pEdit, static_cast<Qt::Key>(step.nKey), step.modifiers);
        EXPECT_EQ(Text(), step.pszText) << "key " << std::hex << step.nKey;
    }
    // Shift+Insert pasted what Ctrl+Insert had copied.
    edit.SetSel(0, 6);
    // In the loop a paste replaced "Hello " with itself, which looks the same as a key that does
    // nothing. Different clipboard text tells the two apart.
    QApplication::clipboard()->setText("Hi ");
    QTest::keyClick(pEdit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text(), "Hi in place");
}

TEST_F(InPlaceFrameTest, f3FindsTheNextMatchInPlace) {
    Activate();
    CEdit& edit = View()->GetEditCtrl();
    edit.SetWindowText("in place in time");
    edit.SetSel(0, 0);
    // The search text is reached through a free function and not through this view, so it is
    // cleared at the end to keep it from later tests.
    AfxEditViewFind().GetSearch().strFind = "in";
    int nStart = 0, nEnd = 0;
    // In "in place in time" the matches are 0 to 2 and 9 to 11. The first F3 starts from the empty
    // selection at 0 and takes the match there; the second goes on past it.
    for (int nExpected : {0, 9}) {
        QTest::keyClick(View()->GetWidget(), Qt::Key_F3);
        edit.GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, nExpected);
        EXPECT_EQ(nEnd, nExpected + 2);
    }
    AfxEditViewFind().GetSearch().strFind.clear();
}

TEST_F(InPlaceFrameTest, draggingACornerHandleResizesTheObjectAndTellsTheContainer) {
    Activate();
    COleResizeBar& bar = m_pFrame->m_wndIPResizeBar;
    QWidget* pBar = bar.GetWidget();
    // Taken once before the drag, so that all four events are measured from the same point.
    QPoint handle = bar.GetHandleRect(COleResizeBar::hitBottomRight).center();
    SendMouse(pBar, QEvent::MouseButtonPress, handle);
    SendMouse(pBar, QEvent::MouseMove, handle, QPoint(15, 10));
    SendMouse(pBar, QEvent::MouseMove, handle, QPoint(30, 20));
    SendMouse(pBar, QEvent::MouseButtonRelease, handle, QPoint(30, 20));
    // Two moves and a release give one report, so the container hears of the final rectangle and
    // not of the steps on the way.
    ASSERT_EQ(m_pContainer->m_posChanges.size(), 1u);
    // The drag of (30, 20) moves the right edge from 240 to 270 and the bottom from 130 to 150;
    // the top left corner stays.
    EXPECT_EQ(m_pContainer->m_posChanges[0], CRect(40, 30, 270, 150));
    EXPECT_EQ(m_pFrame->GetObjectRect(), CRect(40, 30, 270, 150));
    constexpr int cx = COleResizeBar::cxBorder;
    EXPECT_EQ(m_pFrame->GetWidget()->geometry(),
              QRect(40 - cx, 30 - cx, 230 + 2 * cx, 120 + 2 * cx));
}

TEST_F(InPlaceFrameTest, dragsOfEachHandleMoveOnlyItsEdges) {
    // Dragged by (10, 5), the left edge goes from 0 to 10 and the width from 100 to 90, while the
    // right edge adds 10 to make 110. The top edge cuts the height from 80 to 75 and the bottom
    // edge raises it to 85. A corner combines two edges, and a side handle ignores the other
    // direction.
    const QRect rc(0, 0, 100, 80);
    const QPoint offset(10, 5);
    struct Case {
        int nHandle;
        QRect expected;
    };
    const Case cases[] = {
        {COleResizeBar::hitTopLeft, QRect(10, 5, 90, 75)},
        {COleResizeBar::hitTopRight, QRect(0, 5, 110, 75)},
        {COleResizeBar::hitBottomRight, QRect(0, 0, 110, 85)},
        {COleResizeBar::hitBottomLeft, QRect(10, 0, 90, 85)},
        {COleResizeBar::hitTop, QRect(0, 5, 100, 75)},
        {COleResizeBar::hitRight, QRect(0, 0, 110, 80)},
        {COleResizeBar::hitBottom, QRect(0, 0, 100, 85)},
        {COleResizeBar::hitLeft, QRect(10, 0, 90, 80)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COleResizeBar::ResizedRect(rc, c.nHandle, offset), c.expected) << c.nHandle;
    // The object never shrinks below the border and a little room inside it.
    QRect shrunk =
        COleResizeBar::ResizedRect(rc, COleResizeBar::hitBottomRight, QPoint(-500, -500));
    // The limit must hold back the dragged corner and not push the opposite one.
    EXPECT_EQ(shrunk.topLeft(), QPoint(0, 0));
    EXPECT_GT(shrunk.width(), 2 * COleResizeBar::cxBorder);
    EXPECT_GT(shrunk.height(), 2 * COleResizeBar::cxBorder);
}

TEST_F(InPlaceFrameTest, escapeAsksTheContainerToEndTheActivation) {
    Activate();
    QTest::keyClick(View()->GetWidget(), Qt::Key_Escape);
    // The fake container only counts the request, so the frame is still active here and TearDown
    // destroys it.
    EXPECT_EQ(m_pContainer->m_nDeactivateRequests, 1);
}

TEST_F(InPlaceFrameTest, aCallerWithoutAFrameGetsNoToolbarAndIsAskedForNoRoom) {
    // The site now returns 0 for its frame window and refuses a border, yet the object itself
    // still becomes active.
    Activate(false);
    EXPECT_EQ(m_pFrame->GetContainerFrame(), nullptr);
    EXPECT_EQ(m_pFrame->m_wndIPToolBar.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(m_pContainer->m_borderSpace.empty());
    QTest::keyClicks(View()->GetWidget(), "typed ");
    // The typed characters land before the old text, so the first 6 are compared.
    EXPECT_EQ(Text().Left(6), "typed ");
}

class NoSuchWindow : public FakeContainer {
public:
    // Not zero, so it passes for a window id and the activation itself has to find out that the
    // window is not there.
    WId GetWindow() const override { return 0x3fffffff; }
};

TEST_F(InPlaceFrameTest, aDocumentWindowThatDoesNotExistFailsTheActivation) {
    NoSuchWindow site;
    EXPECT_FALSE(m_pFrame->ActivateInPlace(&site));
    EXPECT_FALSE(CXEmbedClient::IsEmbedded(m_pFrame->GetWidget()));
    EXPECT_EQ(m_pFrame->GetContainerFrame(), nullptr);
    // Nothing was asked of the site, so a failed activation leaves no room to give back.
    EXPECT_TRUE(site.m_borderSpace.empty());
}

TEST_F(InPlaceFrameTest, endingTheActivationGivesTheRoomBackAndLeavesNothingInTheContainer) {
    Activate();
    // Kept now, because View() goes through the frame, which is about to be destroyed.
    CView* pView = View();
    QTest::keyClicks(pView->GetWidget(), "Edited ");
    m_pFrame->DestroyWindow();
    // Tells TearDown that the frame is gone.
    m_pFrame = nullptr;
    ProcessEvents();
    // The first entry is the room taken on activation, the second the empty one that gives it
    // back.
    ASSERT_EQ(m_pContainer->m_borderSpace.size(), 2u);
    EXPECT_FALSE(m_pContainer->m_borderSpace[1].has_value());
    EXPECT_TRUE(XChildrenOf(m_pContainer->m_pDocArea->winId()).empty());
    // The toolbar strip was the other child of the frame window; with it gone only the document
    // area is left.
    EXPECT_EQ(XChildrenOf(m_pContainer->m_pFrame->winId()),
              (std::vector<WId>{m_pContainer->m_pDocArea->winId()}));
    // The view, with what was typed in place, is back in the document's own window.
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    // It must be the same view object, moved over and not made again.
    EXPECT_EQ(pChild->GetActiveView(), pView);
    EXPECT_EQ(pView->GetParentFrame(), pChild);
    EXPECT_EQ(ActiveText(), "Edited Hello in place");
}

} // namespace
