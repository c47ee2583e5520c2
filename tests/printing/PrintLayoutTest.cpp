// The print layout of the edit view in the running editor: margins on the
// printer's paper, the header and footer bands, the page list and the
// preview's first page, checked on a recording printer.

#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"
#include "printing/PageSetupDlg.h"

#include "platform/framework/PrintInfo.h"
#include "platform/gdi/RecordingDC.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// A letter page at 600 per inch with a quarter-inch unprinted border.
RecordingSetup LetterPrinter() {
    RecordingSetup setup;
    setup.nDpiX = setup.nDpiY = 600;
    setup.bPrinter = true;
    // 8.5 by 11 inches at 600 per inch is 5100 by 6600. Taking the 150-pixel border off both sides
    // leaves 4800 by 6300, the area whose corner is the origin for drawing.
    setup.sizePhysical = {5100, 6600};
    setup.ptOffset = {150, 150};
    setup.sizePrintable = {4800, 6300};
    return setup;
}

// Prints through the active view onto a recording DC, so tests can read back the text and lines
// drawn, with their page and position. The page settings are a global object, which SetUp fills
// anew for each test.
class PrintLayoutTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Start();
        // Assigned after Start(), so these values replace whatever start-up left in the global
        // settings.
        g_dlgPageSetup.m_strHeader = "&f";
        g_dlgPageSetup.m_strFooter = "Page &p";
        // A time source other than 0 stands for the current time; the file-time tests set 0
        // themselves.
        g_dlgPageSetup.m_nHeaderTime = g_dlgPageSetup.m_nFooterTime = 1;
        // Half an inch at the left and right, one inch at the top and bottom, which is 300 and 600
        // pixels on the letter printer.
        SetMargins(1270, 2540, 1270, 2540);
    }
    static void SetMargins(int nLeft, int nTop, int nRight, int nBottom) {
        g_dlgPageSetup.m_nLeftMargin = static_cast<INT16>(nLeft);
        g_dlgPageSetup.m_nTopMargin = static_cast<INT16>(nTop);
        g_dlgPageSetup.m_nRightMargin = static_cast<INT16>(nRight);
        g_dlgPageSetup.m_nBottomMargin = static_cast<INT16>(nBottom);
    }
    // Every page as the print loop prints it; the number of pages.
    UINT PrintAll(CRecordingDC& dc) {
        CPadView* pView = ActiveView();
        CPrintInfo info;
        // Set before the view is first called, so it sees a printing DC from OnBeginPrinting
        // onwards.
        dc.m_bPrinting = TRUE;
        pView->OnBeginPrinting(&dc, &info);
        dc.StartDoc("job");
        UINT nPages = 0;
        // The number of pages is not known here. The view ends the loop by clearing
        // m_bContinuePrinting; 0xFFFF only bounds the loop.
        for (info.m_nCurPage = 1; info.m_nCurPage != 0xFFFF; ++info.m_nCurPage) {
            // Asked before StartPage, so the call that finds no more text neither starts an empty
            // page nor adds to the count.
            pView->OnPrepareDC(&dc, &info);
            if (!info.m_bContinuePrinting)
                break;
            // Given afresh for each page, so that nothing a page does to the rectangle carries
            // over to the next.
            info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
            dc.StartPage();
            pView->OnPrint(&dc, &info);
            dc.EndPage();
            ++nPages;
        }
        dc.EndDoc();
        pView->OnEndPrinting(&dc, &info);
        return nPages;
    }
    // Keeps the order in which things were drawn. The tests rely on it: with a header set, index 0
    // is the header, the body lines follow, and the footer comes last.
    static std::vector<GdiRecord> OnPage(const CRecordingDC& dc, GdiRecord::Kind kind, int nPage) {
        std::vector<GdiRecord> found;
        for (const GdiRecord& record : dc.GetRecords(kind))
            if (record.nPage == nPage)
                found.push_back(record);
        return found;
    }
    static int LineHeight(CRecordingDC& dc) {
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        return tm.tmHeight;
    }
    // The last line ends in CR LF too, yet the page count expected for such a text counts only the
    // numbered lines.
    static std::string Lines(int nCount) {
        std::string text;
        for (int i = 1; i <= nCount; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        return text;
    }
};

// Sizes and offsets are in printer pixels. In expected, the four members are separate distances
// from the edges of the printable area, not the corners of a rectangle.
struct MarginCase {
    const char* pszName;
    SIZE sizePhysical;
    POINT ptOffset;
    SIZE sizePrintable;
    int nLeft, nTop, nRight, nBottom; // hundredths of a millimetre
    RECT expected;
};

class MarginTest : public PrintLayoutTest, public testing::WithParamInterface<MarginCase> {};

// A margin becomes pixels and then loses the unprinted border on its side. In UnevenBorder one
// inch is 600: the left gives 600 - 100 = 500, while the right border is 4961 - 100 - 4700 = 161
// and gives 439. For MarginInsideBorder, 254 is 60 pixels, and 60 - 150 is -90.
TEST_P(MarginTest, marginsAreMeasuredFromThePapersEdges) {
    const MarginCase& c = GetParam();
    ASSERT_NE(OpenFile("m.txt", "x"), nullptr);
    RecordingSetup setup = LetterPrinter();
    setup.sizePhysical = c.sizePhysical;
    setup.ptOffset = c.ptOffset;
    setup.sizePrintable = c.sizePrintable;
    CRecordingDC dc(setup);
    SetMargins(c.nLeft, c.nTop, c.nRight, c.nBottom);
    ActiveView()->CalcPrintMargins(&dc);
    const RECT& r = ActiveView()->GetPrintMargins();
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
}

// The function at the end turns pszName into part of the test's name, so the names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PageSizes, MarginTest,
    testing::Values(
        // Default margins, a quarter-inch border: half an inch and one inch on paper.
        MarginCase{"LetterQuarterInchBorder",
                   {5100, 6600},
                   {150, 150},
                   {4800, 6300},
                   1270,
                   2540,
                   1270,
                   2540,
                   {150, 450, 150, 450}},
        // A margin inside the unprinted border is negative.
        MarginCase{"MarginInsideBorder",
                   {5100, 6600},
                   {150, 150},
                   {4800, 6300},
                   254,
                   254,
                   254,
                   254,
                   {-90, -90, -90, -90}},
        // A border wider on the right and bottom than on the left and top.
        MarginCase{"UnevenBorder",
                   {4961, 7016},
                   {100, 120},
                   {4700, 6700},
                   2540,
                   2540,
                   2540,
                   2540,
                   {500, 480, 439, 404}},
        // A printer without a border: the margins are the distances on paper.
        MarginCase{"NoBorder",
                   {1000, 1400},
                   {0, 0},
                   {1000, 1400},
                   2540,
                   1270,
                   635,
                   0,
                   {600, 300, 150, 0}}),
    [](const testing::TestParamInfo<MarginCase>& info) { return info.param.pszName; });

TEST_F(PrintLayoutTest, headerRuleTextAndFooterLandInTheirBands) {
    ASSERT_NE(OpenFile("bands.txt", "first line\r\nsecond"), nullptr);
    CRecordingDC dc(LetterPrinter());
    const int h = LineHeight(dc);
    ASSERT_EQ(PrintAll(dc), 1u);

    const std::vector<GdiRecord> texts = OnPage(dc, GdiRecord::Kind::Text, 1);
    const std::vector<GdiRecord> lines = OnPage(dc, GdiRecord::Kind::Line, 1);
    // The header, two body lines and the footer; the two rules are recorded as lines, not as text.
    ASSERT_EQ(texts.size(), 4u);
    ASSERT_EQ(lines.size(), 2u);
    // Half an inch from the paper's left edge, one inch from its top.
    const int top = 600 - 150;
    EXPECT_EQ(texts[0].strText, CString(DriveC("bands.txt")));
    EXPECT_EQ(texts[0].rect.left, 150);
    EXPECT_EQ(texts[0].rect.top, top);
    EXPECT_EQ(lines[0].rect.top, top + h + h / 4);
    EXPECT_EQ(lines[0].rect.left, 150);
    // The right margin is measured back from the printable width, so the rule ends at 4650.
    EXPECT_EQ(lines[0].rect.right, 4800 - 150);
    EXPECT_EQ(texts[1].strText, CString("first line"));
    // The gap is a quarter line above the rule and another below it, each rounded down by itself.
    // With h = 99 that is 24 + 24 = 48, where h / 2 would give 49.
    EXPECT_EQ(texts[1].rect.top, top + h + h / 4 + h / 4);
    EXPECT_EQ(texts[2].rect.top, texts[1].rect.top + h);
    const int bottom = 6300 - 450;
    EXPECT_EQ(texts[3].strText, CString("Page 1"));
    // The footer is built upwards from the bottom margin at 5850: the text stands on it, and its
    // rule lies a quarter line above the text.
    EXPECT_EQ(texts[3].rect.top, bottom - h);
    EXPECT_EQ(lines[1].rect.top, bottom - h - h / 4);
}

TEST_F(PrintLayoutTest, emptyHeaderLetsTheTextStartAtTheTopMargin) {
    g_dlgPageSetup.m_strHeader = "";
    ASSERT_NE(OpenFile("nohead.txt", "text"), nullptr);
    CRecordingDC dc(LetterPrinter());
    ASSERT_EQ(PrintAll(dc), 1u);
    const std::vector<GdiRecord> texts = OnPage(dc, GdiRecord::Kind::Text, 1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].strText, CString("text"));
    // An empty header gives up its whole band, rule and gaps included, so the text starts at 600 -
    // 150 = 450. The one line left on the page belongs to the footer.
    EXPECT_EQ(texts[0].rect.top, 450);
    EXPECT_EQ(OnPage(dc, GdiRecord::Kind::Line, 1).size(), 1u);
}

TEST_F(PrintLayoutTest, pagesBreakWhereTheNextLineNoLongerFitsAndContinueOnTheNext) {
    ASSERT_NE(OpenFile("long.txt", Lines(300)), nullptr);
    CRecordingDC dc(LetterPrinter());
    const int h = LineHeight(dc);
    // The end of the text area minus its start. Both bands take one line and two rounded quarters,
    // the footer's off the bottom and the header's off the top.
    const int nTextHeight = (6300 - 450 - (h + 2 * (h / 4))) - (450 + h + 2 * (h / 4));
    const int nPerPage = nTextHeight / h;
    const UINT nPages = PrintAll(dc);
    // Rounds up, so a partly filled last page counts: at 56 lines a page, 355 / 56 gives 6.
    EXPECT_EQ(nPages, static_cast<UINT>((300 + nPerPage - 1) / nPerPage));
    // The first line of page 2 follows the last line of page 1, and the footer numbers the page.
    const std::vector<GdiRecord> page2 = OnPage(dc, GdiRecord::Kind::Text, 2);
    ASSERT_GE(page2.size(), 3u);
    // Index 1, because the page's own header comes first.
    EXPECT_EQ(page2[1].strText, CString("line " + std::to_string(nPerPage + 1)));
    EXPECT_EQ(page2.back().strText, CString("Page 2"));
}

TEST_F(PrintLayoutTest, wordWrapBreaksAfterTheLastBlankThatFits) {
    ASSERT_NE(OpenFile("wrap.txt", std::string(60, 'a') + " " + std::string(60, 'b') + "\r\n" +
                                       std::string(200, 'c')),
              nullptr);
    ActiveView()->ApplyWordWrap(TRUE);
    ProcessEvents();
    CRecordingDC dc(LetterPrinter());
    ASSERT_EQ(PrintAll(dc), 1u);
    std::vector<GdiRecord> texts = OnPage(dc, GdiRecord::Kind::Text, 1);
    ASSERT_GE(texts.size(), 5u);
    // The blank at the break is printed on neither line: both pieces hold just their 60 letters.
    EXPECT_EQ(texts[1].strText, CString(std::string(60, 'a')));
    EXPECT_EQ(texts[2].strText, CString(std::string(60, 'b')));
    // A word longer than the line breaks after its last character that fits.
    const int nWidth = 4800 - 300;
    EXPECT_LE(dc.GetTextExtent(texts[3].strText).cx, nWidth);
    EXPECT_GT(texts[3].strText.GetLength(), 0);
    // The 200 letters take two or three pieces. With three there are seven texts on the page; with
    // two there are six, and texts[5] is the footer, which must not be added.
    EXPECT_EQ(texts[3].strText.GetLength() + texts[4].strText.GetLength() +
                  (texts.size() > 6 ? texts[5].strText.GetLength() : 0),
              200);
}

TEST_F(PrintLayoutTest, withoutWordWrapALongLinePrintsWhatFitsAndOneClippedCharacter) {
    ASSERT_NE(OpenFile("nowrap.txt", std::string(400, 'x') + "\r\nnext"), nullptr);
    CRecordingDC dc(LetterPrinter());
    ASSERT_EQ(PrintAll(dc), 1u);
    const std::vector<GdiRecord> texts = OnPage(dc, GdiRecord::Kind::Text, 1);
    // Header, long line, "next" and footer: the rest of the 400 letters is left out, not carried
    // to another line.
    ASSERT_EQ(texts.size(), 4u);
    const int nWidth = 4800 - 300;
    const CString strDrawn = texts[1].strText;
    // The whole string is too wide, but without its last character it fits, so exactly one
    // character crosses the margin.
    EXPECT_GT(dc.GetTextExtent(strDrawn).cx, nWidth);
    EXPECT_LE(dc.GetTextExtent(strDrawn.Left(strDrawn.GetLength() - 1)).cx, nWidth);
    EXPECT_EQ(texts[2].strText, CString("next"));
}

TEST_F(PrintLayoutTest, tabsExpandAtTheViewsIntervalInAverageCharacterWidths) {
    ASSERT_NE(OpenFile("tabs.txt", "\tx"), nullptr);
    ActiveView()->SetTabStops(16); // four characters
    CRecordingDC dc(LetterPrinter());
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // With no stops given, a tab is eight average character widths, so an eighth of this is one
    // width.
    const int nStandardTab = dc.GetTabbedTextExtent("\t", 1, 0, nullptr).cx;
    ASSERT_EQ(PrintAll(dc), 1u);
    const std::vector<GdiRecord> texts = OnPage(dc, GdiRecord::Kind::Text, 1);
    ASSERT_EQ(texts.size(), 3u);
    // Tab stops count in quarters of an average character. With a standard tab of 400, 16 * 400 /
    // 8 is 800, and a quarter of that is 200: four characters of 50. The width of the "x" follows.
    EXPECT_EQ(texts[1].rect.right - texts[1].rect.left,
              (16 * nStandardTab / 8) / 4 + dc.GetTextExtent("x", 1).cx);
}

struct CaretCase {
    const char* pszName;
    int nLines;
    int nCaretPage; // 0: the caret at index 0; otherwise the first character of that page
    UINT nExpectedPage;
};

class PreviewPageTest : public PrintLayoutTest, public testing::WithParamInterface<CaretCase> {};

TEST_P(PreviewPageTest, previewOpensOnTheCaretsPageWithEveryPageOffered) {
    const CaretCase& c = GetParam();
    ASSERT_NE(OpenFile("caret.txt", Lines(c.nLines)), nullptr);
    // A full print on a DC of its own shows where the pages break, so the caret can be placed
    // without repeating the layout arithmetic here.
    CRecordingDC dcLayout(LetterPrinter());
    const UINT nPages = PrintAll(dcLayout);
    // The first line of each page, from the printed pages.
    int nCaret = 0;
    if (c.nCaretPage > 1) {
        const CString strFirst = OnPage(dcLayout, GdiRecord::Kind::Text, c.nCaretPage)[1].strText;
        nCaret = static_cast<int>(ActiveText().Find(strFirst + "\r\n"));
    }
    ActiveView()->GetEditCtrl().SetSel(nCaret, nCaret);

    CRecordingDC dc(LetterPrinter());
    CPrintInfo info;
    // Must be set before OnBeginPrinting, which picks the page to open on from the caret when
    // previewing.
    info.m_bPreview = TRUE;
    ActiveView()->OnBeginPrinting(&dc, &info);
    EXPECT_EQ(info.m_nCurPage, c.nExpectedPage);
    // The preview must offer as many pages as the print loop produced from the same text.
    EXPECT_EQ(info.GetMaxPage(), nPages);
    ActiveView()->OnEndPrinting(&dc, &info);
}

INSTANTIATE_TEST_SUITE_P(Carets, PreviewPageTest,
                         testing::Values(CaretCase{"OnePage", 3, 0, 1},
                                         CaretCase{"CaretAtStart", 250, 0, 1},
                                         CaretCase{"FirstCharacterOfPage2", 250, 2, 2},
                                         CaretCase{"ThirdOfFivePages", 250, 3, 3}),
                         [](const testing::TestParamInfo<CaretCase>& info) {
                             return info.param.pszName;
                         });

TEST_F(PrintLayoutTest, fileTimeWithoutADotInThePathPrintsTheCurrentTime) {
    g_dlgPageSetup.m_strHeader = "%Y";
    g_dlgPageSetup.m_nHeaderTime = 0;
    ASSERT_NE(OpenFile("README", "x"), nullptr);
    // 1095 days back falls in an earlier year on whatever day the test runs, so "%Y" tells the
    // file's time from the current one.
    std::filesystem::last_write_time(DriveC("README"),
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(24 * 365 * 3));
    CRecordingDC dc(LetterPrinter());
    ASSERT_EQ(PrintAll(dc), 1u);
    EXPECT_EQ(OnPage(dc, GdiRecord::Kind::Text, 1)[0].strText,
              CTime::GetCurrentTime().Format("%Y"));
}

TEST_F(PrintLayoutTest, fileTimeWithADotInThePathPrintsTheFilesTime) {
    g_dlgPageSetup.m_strHeader = "%Y";
    g_dlgPageSetup.m_nHeaderTime = 0;
    ASSERT_NE(OpenFile("old.txt", "x"), nullptr);
    // Changed after the file is opened. The file was new then, so an earlier year on the page
    // means its time was read later than that.
    std::filesystem::last_write_time(DriveC("old.txt"),
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(24 * 365 * 3));
    CRecordingDC dc(LetterPrinter());
    ASSERT_EQ(PrintAll(dc), 1u);
    EXPECT_NE(OnPage(dc, GdiRecord::Kind::Text, 1)[0].strText,
              CTime::GetCurrentTime().Format("%Y"));
}

// An LF file prints its lines and breaks its pages exactly as the same text
// with CR LF line ends does.
TEST_F(PrintLayoutTest, anLfFilePrintsTheLinesAndPagesOfTheSameTextWithCrLf) {
    // The two files have different names, which a "&f" header would print, making the results
    // unequal. It also makes the first record a body line.
    g_dlgPageSetup.m_strHeader.Empty();
    std::string lf;
    // Every seventh line is blank, 21 of the 150, so blank lines must take up the same room under
    // both line ends.
    for (int i = 1; i <= 150; ++i)
        lf += (i % 7 ? "line " + std::to_string(i) : std::string()) + "\n";
    std::string crLf;
    for (const char ch : lf)
        crLf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    // Uses EXPECT inside, because the ASSERT macros return without a value and the lambda returns
    // the list.
    const auto print = [&](const char* pszName, const std::string& text) {
        EXPECT_NE(OpenFile(pszName, text), nullptr);
        CRecordingDC dc(LetterPrinter());
        EXPECT_GT(PrintAll(dc), 1u);
        std::vector<std::tuple<int, int, std::string>> lines;
        // Page and height are compared with the text, so a page break or a line in another place
        // fails even if the words agree.
        for (const GdiRecord& record : dc.GetRecords(GdiRecord::Kind::Text))
            lines.emplace_back(record.nPage, record.rect.top, record.strText.str());
        return lines;
    };
    const auto printedLf = print("lf.txt", lf);
    EXPECT_EQ(printedLf, print("crlf.txt", crLf));
    // Two empty lists would compare equal, and front() needs an element.
    ASSERT_FALSE(printedLf.empty());
    EXPECT_EQ(std::get<2>(printedLf.front()), "line 1");
}

// A UTF-8 text prints its characters and breaks a long word between two of
// them, never inside one.
TEST_F(PrintLayoutTest, aUtf8TextPrintsItsCharactersAndWrapsBetweenThem) {
    std::string word;
    for (int i = 0; i < 300; ++i)
        word += "\xC5\x82"; // "ł"
    // The literal is split because a hex escape takes in every hex digit after it: the "e" of the
    // word would become part of \x9F.
    const std::string last = "Gr\xC3\xBC\xC3\x9F"
                             "e 5 \xE2\x82\xAC";
    ASSERT_NE(OpenFile("utf8.txt", word + "\n" + last), nullptr);
    ActiveView()->ApplyWordWrap(TRUE);
    ProcessEvents();
    CRecordingDC dc(LetterPrinter());
    ASSERT_EQ(PrintAll(dc), 1u);
    std::vector<GdiRecord> texts = OnPage(dc, GdiRecord::Kind::Text, 1);
    ASSERT_GE(texts.size(), 4u);
    // The widths measured below must count characters, not their separate bytes.
    dc.SetTextUtf8(TRUE);
    const int nWidth = 4800 - 300;
    std::string joined;
    // Skips the header at the front and, at the back, the last line of text and the footer. Adding
    // 2 to i avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 2 < texts.size(); ++i) {
        const std::string piece = texts[i].strText.str();
        // Each letter of the word is two bytes, so an odd length would mean that a character was
        // cut in half.
        EXPECT_EQ(piece.size() % 2, 0u) << piece;
        EXPECT_LE(dc.GetTextExtent(texts[i].strText).cx, nWidth);
        joined += piece;
    }
    EXPECT_EQ(joined, word);
    // One more letter would not have fitted, so the line broke as late as it could.
    EXPECT_GT(dc.GetTextExtent((texts[1].strText + "\xC5\x82").c_str(), -1).cx, nWidth);
    EXPECT_EQ(texts[texts.size() - 2].strText, CString(last));
}

} // namespace
