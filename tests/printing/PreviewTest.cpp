// Print preview in the running editor: it opens on the caret's page with
// every page of the document, and closing it ends the job.

#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"
#include "printing/PageSetupDlg.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/PreviewView.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(pPreview->GetNumPages(), pPreview->GetPageCount());
    EXPECT_GE(pPreview->GetNumPages(), 4u);
    EXPECT_EQ(pPreview->GetCurrentPage(), 3u);
    pPreview->OnNextPage();
    EXPECT_EQ(pPreview->GetCurrentPage(), 4u);

    pPreview->OnPreviewClose();
    EXPECT_EQ(CPreviewView::GetActive(), nullptr);
    EXPECT_TRUE(m_script->GetShown().empty());
}

} // namespace
