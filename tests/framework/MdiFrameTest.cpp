// Document windows in the main window: tiling, cascading, arranging
// minimized windows, the size types they report, and the menus.

#include "FrameworkFixture.h"

#include "platform/framework/MenuBar.h"
#include "platform/framework/View.h"
#include "platform/framework/WndBridge.h"

#include <QAction>
#include <QMenu>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QStyle>
#include <QWidget>

#include <vector>

namespace {
// Arranges real document windows inside the main window and compares the geometry, stacking order,
// captions and menus that result. The tests give commands through window messages or framework
// calls, then reach the Qt widgets through Geometries or FrameOf. CSizeFrame adds each size type
// it is told to this list, which outlives a single test, so a test clears it before it looks.
std::vector<UINT> g_sizeTypes;

class CSizeFrame : public CTestFrame {
    DECLARE_DYNCREATE(CSizeFrame)
    void OnSize(UINT nType, int cx, int cy) {
        CMDIChildWnd::OnSize(nType, cx, cy);
        // The base class has handled the size by now. Sizes that arrive while the window is still
        // hidden, as during creation, are left out.
        if (IsWindowVisible())
            g_sizeTypes.push_back(nType);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CSizeFrame, CTestFrame)
BEGIN_MESSAGE_MAP(CSizeFrame, CTestFrame)
ON_WM_SIZE()
END_MESSAGE_MAP()

CFrameWnd* FrameOf(CDocument* pDoc) {
    // A document does not give its window directly, so the way leads over its first view to the
    // frame around it. The document must have a view.
    POSITION pos = pDoc->GetFirstViewPosition();
    return pDoc->GetNextView(pos)->GetParentFrame();
}
} // namespace

class MdiFrameTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Layouts are measured against the client area, so the main window gets a fixed size, and
        // events are run to let Qt settle it before a test measures.
        m_pMainFrame->MoveWindow(0, 0, 800, 600);
        QApplication::processEvents();
    }
    std::vector<QRect> Geometries() {
        std::vector<QRect> rects;
        // The rectangles come in the order of GetMDIChildren, and the tests compare each with the
        // one before it, so they take this as the order of the layout.
        for (CMDIChildWnd* pChild : m_pMainFrame->GetMDIChildren())
            rects.push_back(pChild->GetWidget()->geometry());
        return rects;
    }
};

TEST_F(MdiFrameTest, tilesShareTheClientAreaWithoutOverlap) {
    for (int i = 0; i < 3; ++i)
        m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    QRect area = m_pMainFrame->GetMDIClient()->viewport()->rect();
    m_pMainFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ, 0);
    std::vector<QRect> horz = Geometries();
    ASSERT_EQ(horz.size(), 3u);
    for (size_t i = 0; i < horz.size(); ++i) {
        EXPECT_EQ(horz[i].width(), area.width());
        if (i > 0) {
            // QRect's bottom() and right() name the last pixel inside. A tile with top 0 and
            // height 200 has bottom 199, and the next starts at 200 with neither gap nor overlap.
            EXPECT_EQ(horz[i].top(), horz[i - 1].bottom() + 1);
        }
    }
    m_pMainFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT, 0);
    std::vector<QRect> vert = Geometries();
    for (size_t i = 0; i < vert.size(); ++i) {
        EXPECT_EQ(vert[i].height(), area.height());
        if (i > 0) {
            EXPECT_EQ(vert[i].left(), vert[i - 1].right() + 1);
        }
    }
    m_pMainFrame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    std::vector<QRect> cascade = Geometries();
    EXPECT_NE(cascade[0].topLeft(), cascade[1].topLeft());
    EXPECT_NE(cascade, vert);
}

// Cascade leaves every title bar in view, the active window in front at the
// last offset, and each window as large as the client area from its offset,
// less the offsets of the windows after it.
TEST_F(MdiFrameTest, cascadeShowsEveryTitleBarWithTheActiveWindowInFront) {
    for (int nWindows : {2, 3, 5}) {
        SCOPED_TRACE(nWindows);
        std::vector<CDocument*> docs;
        for (int i = 0; i < nWindows; ++i)
            docs.push_back(m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr));
        // With three or five windows, docs[1] is not the one opened last, so the front place has
        // to follow activation and not the order of opening.
        CFrameWnd* pActive = FrameOf(docs[1]);
        m_pMainFrame->MDIActivate(pActive);
        m_pMainFrame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
        QApplication::processEvents();

        QMdiArea* pArea = m_pMainFrame->GetMDIClient();
        const QRect area = pArea->viewport()->rect();
        // The stacking order runs from the back to the front, so last() is the front window and
        // the index counts the cascade steps.
        const QList<QMdiSubWindow*> stack = pArea->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(stack.size(), nWindows);
        EXPECT_EQ(stack.last(), pActive->GetWidget());
        EXPECT_EQ(m_pMainFrame->MDIGetActive(), pActive);
        const int nTitle = stack.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        for (int i = 0; i < nWindows; ++i) {
            const QRect rc = stack[i]->geometry();
            if (i > 0) {
                // Below and to the right of the one before, by its title bar at least.
                EXPECT_GE(rc.top() - stack[i - 1]->y(), nTitle) << i;
                EXPECT_GE(rc.left() - stack[i - 1]->x(), nTitle) << i;
                EXPECT_EQ(rc.size(), stack[i - 1]->size()) << i;
            }
        }
        EXPECT_EQ(stack.first()->pos(), QPoint(0, 0));
        // The first window starts at the origin, the last ends at the area's corner and all have
        // one size. With five windows, an even step of 30 and an area 800 wide, the last starts at
        // 120 and each is 680 wide.
        EXPECT_EQ(stack.last()->geometry().bottomRight(), area.bottomRight());
        // The windows are closed so that the next round counts only its own.
        for (CDocument* pDoc : docs)
            pDoc->OnCloseDocument();
    }
}

// A new document window lies a cascade step below and to the right of the
// one opened before it, wholly inside the client area: where it would reach
// past the area's edge it starts again at the top left, and so does the
// first window after all are closed.
TEST_F(MdiFrameTest, newWindowsCascadeFromTheOneBeforeAndStartAgainAtTheTopLeft) {
    QMdiArea* pArea = m_pMainFrame->GetMDIClient();
    const QRect area = pArea->viewport()->rect();
    std::vector<CDocument*> docs;
    for (int i = 0; i < 12; ++i)
        docs.push_back(m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr));
    QApplication::processEvents();
    std::vector<QRect> rects = Geometries();
    ASSERT_EQ(rects.size(), docs.size());
    const QStyle* pStyle = pArea->subWindowList().first()->style();
    const int nStep = pStyle->pixelMetric(QStyle::PM_TitleBarHeight) +
                      pStyle->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    EXPECT_EQ(rects[0].topLeft(), QPoint(0, 0));
    int nWraps = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(area.contains(rects[i])) << i;
        if (i == 0)
            continue;
        // The expected place is taken from the actual window before, so after a return to the top
        // left the steps count on from there.
        const QPoint next = rects[i - 1].topLeft() + QPoint(nStep, nStep);
        // Running past the edge in either direction is enough to start again. With an area 400
        // high, windows of 300 and a step of 30, the tops 0, 30, 60 and 90 fit, but 120 would
        // reach 420, so the fifth window goes back to the origin.
        if (area.contains(QRect(next, rects[i].size()))) {
            EXPECT_EQ(rects[i].topLeft(), next) << i;
        } else {
            EXPECT_EQ(rects[i].topLeft(), QPoint(0, 0)) << i;
            ++nWraps;
        }
    }
    // Without at least one return to the origin, the branch above would not have been tested at
    // all.
    EXPECT_GE(nWraps, 1) << "twelve windows of three quarters of the area fit in one cascade";
    for (CDocument* pDoc : docs)
        pDoc->OnCloseDocument();
    // The cascade must not carry on from a window that is already closed.
    m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    ASSERT_EQ(Geometries().size(), 1u);
    EXPECT_EQ(Geometries()[0].topLeft(), QPoint(0, 0));
}

TEST_F(MdiFrameTest, arrangeIconsPlacesMinimizedWindowsAlongTheBottom) {
    CDocument* pFirst = m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    CDocument* pSecond = m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    FrameOf(pFirst)->ShowWindow(SW_MINIMIZE);
    FrameOf(pSecond)->ShowWindow(SW_MINIMIZE);
    m_pMainFrame->MDIIconArrange();
    QRect area = m_pMainFrame->GetMDIClient()->viewport()->rect();
    QRect first = FrameOf(pFirst)->GetWidget()->geometry();
    QRect second = FrameOf(pSecond)->GetWidget()->geometry();
    // Both windows end on the area's last row of pixels. The row fills from the left in the order
    // of opening, the second starting one pixel after the right() of the first.
    EXPECT_EQ(first.bottom(), area.bottom());
    EXPECT_EQ(second.bottom(), area.bottom());
    EXPECT_EQ(first.left(), 0);
    EXPECT_EQ(second.left(), first.right() + 1);
}

TEST_F(MdiFrameTest, documentWindowReportsItsSizeTypes) {
    // This template shares strings and menu 2 with the text template but makes windows of the
    // recording frame class.
    auto* pTemplate = new CMultiDocTemplate(2, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CSizeFrame),
                                            RUNTIME_CLASS(CEditView));
    m_pApp->AddDocTemplate(pTemplate);
    CDocument* pDoc = pTemplate->OpenDocumentFile(nullptr);
    CFrameWnd* pFrame = FrameOf(pDoc);
    // Opening the window may already have reported sizes; only those of the commands below are
    // wanted.
    g_sizeTypes.clear();
    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    // Calling back() on an empty vector is undefined, so this stops the test first. Only the last
    // entry is compared, as one command may report several sizes.
    ASSERT_FALSE(g_sizeTypes.empty());
    EXPECT_EQ(g_sizeTypes.back(), SIZE_MAXIMIZED);
    pFrame->ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(g_sizeTypes.back(), SIZE_MINIMIZED);
    // The window was maximized before it was minimized, yet restoring is expected to give the
    // normal size, not the maximized one.
    pFrame->ShowWindow(SW_RESTORE);
    EXPECT_EQ(g_sizeTypes.back(), SIZE_RESTORED);
}

// The caption follows the document window as it is maximized and restored.
TEST_F(MdiFrameTest, captionBracketsTheDocumentOnlyWhileItsWindowIsMaximized) {
    CDocument* pDoc = m_pApp->m_pBatchTemplate->OpenDocumentFile(nullptr);
    CFrameWnd* pFrame = FrameOf(pDoc);
    CString strCaption;
    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainFrame->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, CString("Vellum - [") + pDoc->GetTitle() + "]");
    pFrame->ShowWindow(SW_RESTORE);
    m_pMainFrame->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, CString("Vellum - ") + pDoc->GetTitle());
}

TEST_F(MdiFrameTest, activeDocumentTypeMenuReplacesTheMainMenu) {
    CMenuBar* pBar = m_pMainFrame->GetMenuBar();
    EXPECT_EQ(pBar->GetResourceID(), 1u);
    CDocument* pDoc = m_pApp->m_pBatchTemplate->OpenDocumentFile(nullptr);
    // The menu carries the number of the active document's template, 4 for batch files. When the
    // last document closes, menu 1 of the main window returns.
    EXPECT_EQ(pBar->GetResourceID(), 4u);
    pDoc->OnCloseDocument();
    EXPECT_EQ(pBar->GetResourceID(), 1u);
}

TEST_F(MdiFrameTest, windowMenuListsTheOpenDocumentWindows) {
    m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    m_pApp->m_pTextTemplate->OpenDocumentFile(nullptr);
    // The list of windows is brought up to date here, so this has to come before the actions are
    // read.
    m_pMainFrame->UpdateMenuState();
    QMenu* pWindow = m_pMainFrame->GetMenuBar()->GetPopups().back();
    QStringList texts;
    for (QAction* pAction : pWindow->actions())
        if (!pAction->isSeparator())
            texts << pAction->text();
    EXPECT_EQ(texts,
              QStringList({"&Cascade", "&Tile Horizontally", "&1 Untitled1", "&2 Untitled2"}));
    // This command belongs to the first entry of the list. Untitled2 was opened last and is
    // active, so the change to Untitled1 can be seen.
    m_pMainFrame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD, 0);
    EXPECT_EQ(m_pMainFrame->GetActiveDocument()->GetTitle(), "Untitled1");
}

TEST_F(MdiFrameTest, droppedFilesOpenInOrder) {
    std::string a = WriteFile("a.ini", "A");
    std::string b = WriteFile("b.txt", "B");
    // The two files are of different types, so one drop uses two templates. They open in the order
    // given, which leaves the last one active.
    HDROP hDrop = AfxMakeDropHandle({a, b});
    m_pMainFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop), 0);
    EXPECT_EQ(CountDocuments(), 2);
    EXPECT_EQ(m_pMainFrame->GetActiveDocument()->GetTitle(), "b.txt");
}
