// Quick Print, Print and Print Setup in the running editor, on the printer
// that writes PDF files: the pages, their text and its place on the paper,
// the job's name, the printer chosen, and the failures.

#include "tests/support/PdfPages.h"
#include "tests/printing/PrintTest.h"

#include "docview/PadView.h"
#include "printing/PageSetupDlg.h"
#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/DialogUser.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/PrintDialog.h"
#include "platform/gdi/FontDialogScript.h"
#include "platform/gdi/PrinterSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

namespace {

using namespace PdfPages;

class QuickPrintTest : public PrintTest {};

TEST_F(QuickPrintTest, printsEveryPageOnTheCurrentPrinterWithoutADialog) {
    ASSERT_NE(OpenFile("three.txt", Lines(130)), nullptr);
    Command(ID_FILE_QUICKPRINT);
    EXPECT_TRUE(m_script->GetShown().empty());
    const std::vector<std::string> pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(std::filesystem::path(pdfs[0]).filename(), "three.txt.pdf");
    EXPECT_EQ(PageCount(pdfs[0]), 3);
    for (int nPage = 1; nPage <= 3; ++nPage)
        EXPECT_NE(PageText(pdfs[0], nPage).find("Page " + std::to_string(nPage)),
                  std::string::npos);
    EXPECT_NE(PageText(pdfs[0], 2).find("line 61"), std::string::npos);
    // A job that left the frame disabled would lock the user out of the editor.
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());
}

// The header sits at the top margin, an inch from the paper's top edge,
// and half an inch from its left edge.
TEST_F(QuickPrintTest, headerLandsAtTheMarginsMeasuredFromThePapersEdges) {
    ASSERT_NE(OpenFile("place.txt", "body"), nullptr);
    Command(ID_FILE_QUICKPRINT);
    ASSERT_EQ(Pdfs().size(), 1u);
    const std::string bbox = RunTool("pdftotext -bbox '" + Pdfs()[0] + "' -");
    std::smatch match;
    // The pattern stays inside one word's tag, so the two numbers are the left and top, in points,
    // of the word that ends in the file name.
    ASSERT_TRUE(std::regex_search(
        bbox, match, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>[^<]*place\\.txt<")))
        << bbox;
    // Half an inch is 36 points and one inch is 72, from the fixture's margins of 1270 and 2540.
    EXPECT_NEAR(std::stod(match[1]), 36.0, 2.0);
    EXPECT_NEAR(std::stod(match[2]), 72.0, 3.0);
}

// The header font chosen in Page Setup prints the header; the band keeps the
// height of the body's lines, so the text does not move.
TEST_F(QuickPrintTest, aHeaderFontFromPageSetupPrintsTheHeaderWithoutGrowingItsBand) {
    // One plain word, so that WordBox can look the header up by it in both printouts.
    g_dlgPageSetup.m_strHeader = "Heading";
    ASSERT_NE(OpenFile("band.txt", "body"), nullptr);
    // Printed while no header font is chosen, as the measure for the second job.
    Command(ID_FILE_QUICKPRINT);

    CFontDialogScript fonts;
    LOGFONT lf{};
    // A negative height asks for the character height; at 96 pixels an inch, 40 * 72 / 96 = 30
    // points.
    lf.lfHeight = -40;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Liberation Serif");
    fonts.AnswerFont(lf);
    // Both actions are queued before the command opens the dialog, in the order they are to run.
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDC_HEADER_FONT); });
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDOK); });
    Command(ID_FILE_PAGESETUP);
    // Without a font here both jobs would print alike and the comparison below would mean nothing.
    ASSERT_NE(g_dlgPageSetup.m_fontHeader.GetSafeHandle(), nullptr);
    Command(ID_FILE_QUICKPRINT);

    // Both jobs carry the same title, so the second file gets " (2)"; going by name avoids relying
    // on the order of Pdfs().
    const std::string before = m_pdfDir + "/band.txt.pdf";
    const std::string after = m_pdfDir + "/band.txt (2).pdf";
    const auto headerBefore = WordBox(before, "Heading");
    const auto headerAfter = WordBox(after, "Heading");
    const auto bodyBefore = WordBox(before, "body");
    const auto bodyAfter = WordBox(after, "body");
    ASSERT_TRUE(headerBefore && headerAfter && bodyBefore && bodyAfter);
    // 40 screen pixels are 30 points, far above the body's ten.
    EXPECT_GT(headerAfter->Height(), 2 * bodyAfter->Height());
    EXPECT_NEAR(headerBefore->Height(), bodyBefore->Height(), 1.0);
    // Had the band grown with the larger font, the body would start lower in the second printout.
    EXPECT_NEAR(bodyAfter->yMin, bodyBefore->yMin, 0.5);
    EXPECT_NEAR(headerAfter->yMin, headerBefore->yMin, 0.5);
}

TEST_F(QuickPrintTest, anEmptyDocumentPrintsOnePageWithHeaderAndFooter) {
    ASSERT_NE(OpenFile("empty.txt", ""), nullptr);
    Command(ID_FILE_QUICKPRINT);
    ASSERT_EQ(Pdfs().size(), 1u);
    // There is no text to lay out, yet one page must still come out to carry the header and
    // footer.
    EXPECT_EQ(PageCount(Pdfs()[0]), 1);
    EXPECT_NE(PageText(Pdfs()[0], 1).find("Page 1"), std::string::npos);
}

TEST_F(QuickPrintTest, theJobsNameIsTheTitleCutTo31Characters) {
    const std::string name = "a-title-of-forty-characters-long----.txt";
    ASSERT_EQ(name.size(), 40u);
    ASSERT_NE(OpenFile(name, "x"), nullptr);
    Command(ID_FILE_QUICKPRINT);
    ASSERT_EQ(Pdfs().size(), 1u);
    // The cut takes the extension with it: the file is "a-title-of-forty-characters-lon.pdf".
    EXPECT_EQ(std::filesystem::path(Pdfs()[0]).filename(), name.substr(0, 31) + ".pdf");
}

TEST_F(QuickPrintTest, usesThePrinterChosenInPrintSetup) {
    ASSERT_NE(OpenFile("setup.txt", "x"), nullptr);
    CPrintDialog::ScriptedChoice choice;
    choice.strDevice = g_pszPdfPrinterName;
    choice.mode.dmPaperSize = DMPAPER_A5;
    choice.mode.dmOrientation = DMORIENT_LANDSCAPE;
    choice.bHaveMode = TRUE;
    CPrintDialog::QueueScriptedChoice(choice);
    m_script->AnswerDialog(IDOK);
    Command(ID_FILE_PRINT_SETUP);
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strKind, CString("PrintSetup"));

    Command(ID_FILE_QUICKPRINT);
    ASSERT_EQ(Pdfs().size(), 1u);
    const std::string info = RunTool("pdfinfo '" + Pdfs()[0] + "'");
    // A5 is 148 by 210 mm, about 420 by 595 points; landscape swaps the sides, so this size shows
    // that both settings reached the job.
    EXPECT_NE(info.find("595 x 420"), std::string::npos) << info;
}

TEST_F(QuickPrintTest, withNoPrinterThePrintDialogIsShownAndCancellingPrintsNothing) {
    ::setenv("VELLUM_PRINTER", "none", 1);
    ASSERT_NE(OpenFile("none.txt", "x"), nullptr);
    m_script->AnswerDialog(IDCANCEL);
    Command(ID_FILE_QUICKPRINT);
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strKind, CString("Print"));
    // Cancelling is the user's choice, not a failure, so no message may follow.
    EXPECT_TRUE(m_script->GetMessages().empty());
    EXPECT_TRUE(Pdfs().empty());
}

TEST_F(QuickPrintTest, aPrinterWithoutAContextPrintsNothingAndSaysNothing) {
    ::setenv("VELLUM_PRINTER", "broken", 1);
    ASSERT_NE(OpenFile("broken.txt", "x"), nullptr);
    Command(ID_FILE_QUICKPRINT);
    // Unlike the case with no printer at all, this failure must not fall back to the Print dialog.
    EXPECT_TRUE(m_script->GetShown().empty());
    EXPECT_TRUE(Pdfs().empty());
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());
}

TEST_F(QuickPrintTest, printCommandPrintsThePageRangeChosenInThePrintDialog) {
    ASSERT_NE(OpenFile("range.txt", Lines(130)), nullptr);
    CPrintDialog::ScriptedChoice choice;
    choice.nFromPage = 2;
    choice.nToPage = 2;
    CPrintDialog::QueueScriptedChoice(choice);
    m_script->AnswerDialog(IDOK);
    Command(ID_FILE_PRINT);
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strKind, CString("Print"));
    ASSERT_EQ(Pdfs().size(), 1u);
    EXPECT_EQ(PageCount(Pdfs()[0]), 1);
    // The file's first page is the document's second, and the footer keeps the document's
    // numbering.
    EXPECT_NE(PageText(Pdfs()[0], 1).find("Page 2"), std::string::npos);
    EXPECT_NE(PageText(Pdfs()[0], 1).find("line 61"), std::string::npos);
}

TEST_F(QuickPrintTest, quickPrintAndPrintGiveTheSamePageBreaks) {
    ASSERT_NE(OpenFile("same.txt", Lines(200)), nullptr);
    Command(ID_FILE_QUICKPRINT);
    // No page range is queued here, so OK accepts the dialog as it opened.
    m_script->AnswerDialog(IDOK);
    Command(ID_FILE_PRINT);
    const std::vector<std::string> pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 2u);
    ASSERT_EQ(PageCount(pdfs[0]), PageCount(pdfs[1]));
    // Either job may come first in the list; comparing for equality gives the same result both
    // ways.
    for (int nPage = 1; nPage <= PageCount(pdfs[0]); ++nPage)
        EXPECT_EQ(PageText(pdfs[0], nPage), PageText(pdfs[1], nPage));
}

} // namespace
