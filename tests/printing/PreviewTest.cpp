// Print preview in the running editor: it opens on the caret's page with
// every page of the document, and closing it ends the job.

#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"
#include "printing/PageSetupDlg.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/PreviewCanvas.h"
#include "platform/framework/PreviewView.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class PreviewTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Start();
        g_dlgPageSetup.m_strHeader = "&f";
        g_dlgPageSetup.m_strFooter = "Page &p";
    }
    void TearDown() override {
        if (CPreviewView* pPreview = CPreviewView::GetActive())
            pPreview->OnPreviewClose();
        ViewTest::TearDown();
    }
};

TEST_F(PreviewTest, opensOnTheCaretsPageAndOffersEveryPage) {
    std::string text;
    for (int i = 1; i <= 250; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    ASSERT_NE(OpenFile("preview.txt", text), nullptr);
    const int nCaret = static_cast<int>(text.find("line 130\r\n"));
    ActiveView()->GetEditCtrl().SetSel(nCaret, nCaret);

    Command(ID_FILE_PRINT_PREVIEW);
    ProcessEvents();
    CPreviewView* pPreview = CPreviewView::GetActive();
    ASSERT_NE(pPreview, nullptr);
    EXPECT_GE(pPreview->GetNumPages(), 4u);
    EXPECT_EQ(pPreview->GetCurrentPage(), 3u);
    pPreview->OnNextPage();
    EXPECT_EQ(pPreview->GetCurrentPage(), 4u);

    pPreview->OnPreviewClose();
    EXPECT_EQ(CPreviewView::GetActive(), nullptr);
    EXPECT_TRUE(m_script->GetShown().empty());
}

// The preview covers the main window's client area, shows two pages side by
// side under the two-page label, stops Next Page at the last page, and zooms
// in to at least the paper's real size.
TEST_F(PreviewTest, twoPagesSideBySideInTheMainWindowUpToTheLastPage) {
    std::string text;
    for (int i = 1; i <= 150; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    ASSERT_NE(OpenFile("preview.txt", text), nullptr);
    Command(ID_FILE_PRINT_PREVIEW);
    ProcessEvents();
    CPreviewView* pPreview = CPreviewView::GetActive();
    ASSERT_NE(pPreview, nullptr);
    ASSERT_EQ(pPreview->GetNumPages(), 3u);
    QWidget* pMain = MainFrame()->GetWidget();
    EXPECT_EQ(pPreview->GetWindow()->window(), pMain);
    EXPECT_GE(pPreview->GetWindow()->width(), pMain->width() - 4);

    pPreview->OnNumPageChange();
    EXPECT_EQ(pPreview->GetPagesShown(), 2u);
    EXPECT_STREQ(pPreview->GetPageLabel(), "Pages 1-2");
    const QRect first = pPreview->GetCanvas()->PageRect(0);
    const QRect second = pPreview->GetCanvas()->PageRect(1);
    EXPECT_EQ(first.top(), second.top());
    EXPECT_GT(second.left(), first.right());

    EXPECT_TRUE(pPreview->CanGoNext());
    pPreview->OnNextPage();
    EXPECT_EQ(pPreview->GetCurrentPage(), 3u);
    EXPECT_STREQ(pPreview->GetPageLabel(), "Page 3");
    EXPECT_FALSE(pPreview->CanGoNext());
    pPreview->OnNumPageChange();
    EXPECT_FALSE(pPreview->CanGoNext());

    pPreview->OnZoomIn();
    pPreview->OnZoomIn();
    EXPECT_GE(pPreview->GetCanvas()->GetZoom(), 1.0);
    pPreview->OnZoomOut();
    pPreview->OnZoomOut();
    EXPECT_LT(pPreview->GetCanvas()->GetZoom(), 1.0);
}

// The dark pixels of the page in slot nSlot, in its left and right halves.
struct Ink {
    int nLeft = 0;
    int nRight = 0;
};
Ink InkOf(CPreviewCanvas* pCanvas, int nSlot) {
    const QImage image = pCanvas->grab().toImage();
    const QRect page = pCanvas->PageRect(nSlot).adjusted(2, 2, -2, -2);
    Ink ink;
    for (int y = page.top(); y < page.bottom(); ++y)
        for (int x = page.left(); x < page.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++(x < page.center().x() ? ink.nLeft : ink.nRight);
    return ink;
}

// Pages are painted when they are shown: a page reached by Next Page, by
// Two Page or at another zoom shows its own text, not the one painted
// before. The first half of the text is long lines, the second short ones.
TEST_F(PreviewTest, eachPageShownIsPaintedWithItsOwnText) {
    g_dlgPageSetup.m_strHeader.Empty();
    g_dlgPageSetup.m_strFooter.Empty();
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "MMMMMMMMM MMMMMMMMM MMMMMMMMM MMMMMMMMM MMMMMMMMM MMMMMMMMM\r\n";
    for (int i = 0; i < 120; ++i)
        text += "short\r\n";
    ASSERT_NE(OpenFile("halves.txt", text), nullptr);
    ActiveView()->GetEditCtrl().SetSel(0, 0);
    Command(ID_FILE_PRINT_PREVIEW);
    ProcessEvents();
    CPreviewView* pPreview = CPreviewView::GetActive();
    ASSERT_NE(pPreview, nullptr);
    ASSERT_GE(pPreview->GetNumPages(), 3u);
    ASSERT_EQ(pPreview->GetCurrentPage(), 1u);
    CPreviewCanvas* pCanvas = pPreview->GetCanvas();
    const Ink first = InkOf(pCanvas, 0);
    EXPECT_GT(first.nRight, first.nLeft / 4);

    while (pPreview->CanGoNext())
        pPreview->OnNextPage();
    ASSERT_EQ(pPreview->GetCurrentPage(), pPreview->GetNumPages());
    for (int nZoom = 0; nZoom <= 2; ++nZoom) {
        const Ink last = InkOf(pCanvas, 0);
        EXPECT_GT(last.nLeft, 0) << "zoom state " << nZoom;
        EXPECT_EQ(last.nRight, 0) << "zoom state " << nZoom;
        pPreview->OnZoomIn();
    }
    pPreview->OnZoomOut();
    pPreview->OnZoomOut();

    pPreview->OnPrevPage();
    pPreview->OnNumPageChange();
    ASSERT_EQ(pPreview->GetPagesShown(), 2u);
    const UINT nLeftPage = pPreview->GetCurrentPage();
    ASSERT_EQ(nLeftPage + 1, pPreview->GetNumPages());
    EXPECT_EQ(InkOf(pCanvas, 1).nRight, 0);
    EXPECT_GT(InkOf(pCanvas, 1).nLeft, 0);

    pPreview->OnNumPageChange();
    while (pPreview->CanGoPrev())
        pPreview->OnPrevPage();
    ASSERT_EQ(pPreview->GetCurrentPage(), 1u);
    const Ink again = InkOf(pCanvas, 0);
    EXPECT_GT(again.nRight, again.nLeft / 4);
}

// Paging through a long document at the largest zoom holds the pictures of
// the pages shown, not of every page seen.
TEST_F(PreviewTest, pagingKeepsOnlyThePicturesOfThePagesShown) {
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "line\r\n";
    ASSERT_NE(OpenFile("long.txt", text), nullptr);
    Command(ID_FILE_PRINT_PREVIEW);
    ProcessEvents();
    CPreviewView* pPreview = CPreviewView::GetActive();
    ASSERT_NE(pPreview, nullptr);
    ASSERT_GE(pPreview->GetNumPages(), 6u);
    pPreview->OnZoomIn();
    pPreview->OnZoomIn();
    CPreviewCanvas* pCanvas = pPreview->GetCanvas();
    while (pPreview->CanGoNext()) {
        pPreview->OnNextPage();
        pCanvas->grab();
        EXPECT_LE(pCanvas->GetPicturesKept(), 1u) << "page " << pPreview->GetCurrentPage();
    }
    pPreview->OnNumPageChange();
    while (pPreview->CanGoPrev()) {
        pPreview->OnPrevPage();
        pCanvas->grab();
        EXPECT_LE(pCanvas->GetPicturesKept(), 2u) << "page " << pPreview->GetCurrentPage();
    }
}

// The header's rule is a printer pixel thin; on the screen it stays a dark
// line across the page at every zoom.
TEST_F(PreviewTest, theHeaderRuleShowsAtEveryZoom) {
    ASSERT_NE(OpenFile("rule.txt", "text under the rule\r\n"), nullptr);
    Command(ID_FILE_PRINT_PREVIEW);
    ProcessEvents();
    CPreviewView* pPreview = CPreviewView::GetActive();
    ASSERT_NE(pPreview, nullptr);
    for (int nZoom = 0; nZoom <= 2; ++nZoom) {
        ProcessEvents();
        const QImage image = pPreview->GetCanvas()->grab().toImage();
        const QRect page = pPreview->GetCanvas()->PageRect(0);
        int nLongestDarkRun = 0;
        for (int y = page.top() + 2; y < page.top() + page.height() / 3; ++y) {
            int nDark = 0;
            for (int x = page.left() + 2; x < page.right() - 2; ++x)
                nDark += qGray(image.pixel(x, y)) < 100;
            nLongestDarkRun = std::max(nLongestDarkRun, nDark);
        }
        EXPECT_GT(nLongestDarkRun, page.width() / 2) << "zoom state " << nZoom;
        pPreview->OnZoomIn();
    }
}

} // namespace
