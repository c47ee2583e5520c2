/*
 * Checks the recording device context, which keeps drawing calls as records that GetRecords
 * returns by kind. Tests draw through the ordinary DC calls and then compare the stored text,
 * rectangle, colour, font or page number. A default-built context acts as a screen and refuses
 * document calls, while one built from PrinterPage acts as a printer. Other tests look at the
 * context's own state: save and restore, mapping modes and a selected font that is deleted.
 */
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A Letter page at 300 dots per inch: 8.5 * 300 = 2550 and 11 * 300 = 3300. The quarter inch
// border of 75 comes off both sides, which leaves 2400 by 3150 printable.
RecordingSetup PrinterPage() {
    RecordingSetup setup;
    setup.nDpiX = setup.nDpiY = 300;
    setup.bPrinter = true;
    setup.sizePhysical = {2550, 3300};
    setup.ptOffset = {75, 75};
    setup.sizePrintable = {2400, 3150};
    return setup;
}

} // namespace

TEST(RecordingDCTest, textOutKeepsTextPositionExtentAndFont) {
    CRecordingDC dc;
    CFont font;
    ASSERT_TRUE(font.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(1, 2, 3));
    // Each accented letter is a single byte here, so the count is 7 + 3 = 10.
    ASSERT_TRUE(dc.TextOut(10, 20, "Header \xE9t\xE9", 10));
    const auto texts = dc.GetRecords(GdiRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].strText, CString("Header \xE9t\xE9"));
    EXPECT_EQ(texts[0].rect.left, 10);
    EXPECT_EQ(texts[0].rect.top, 20);
    const SIZE extent = dc.GetTextExtent("Header \xE9t\xE9", 10);
    EXPECT_GT(extent.cx, 40);
    EXPECT_EQ(texts[0].rect.right, 10 + extent.cx);
    EXPECT_EQ(texts[0].rect.bottom, 20 + extent.cy);
    EXPECT_EQ(texts[0].font.lfHeight, -16);
    EXPECT_STREQ(texts[0].font.lfFaceName, "Arial");
    EXPECT_EQ(texts[0].color, RGB(1, 2, 3));
}

TEST(RecordingDCTest, tabbedTextOutExpandsTabsToTheGivenStops) {
    CRecordingDC dc;
    CFont font;
    ASSERT_TRUE(font.CreateFont(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New"));
    dc.SelectObject(&font);
    // In a fixed-width face the expected widths are whole multiples of this one character.
    const int nChar = dc.GetTextExtent("x", 1).cx;
    struct Case {
        const char* pszText;
        int nTabs;
        int aTabs[2];
        int nExpected; // the width, in character widths
    };
    // With stops at 3 and 6, b starts at column 3 and c at 6, which gives 7. In the last case the
    // text already ends on the stop at 4, so the tab goes on to 8 and x ends at 9.
    const Case cases[] = {
        {"ab\tc", 0, {0, 0}, 9},         // default: every eight characters
        {"ab\tc", 1, {4 * nChar, 0}, 5}, // one interval
        {"a\tb\tc", 2, {3 * nChar, 6 * nChar}, 7},
        {"abcd\tx", 1, {4 * nChar, 0}, 9}, // a tab right on a stop goes to the next
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        int tabs[2] = {c.aTabs[0], c.aTabs[1]};
        // The tab origin equals the starting x of 5, so stops count from the start of the text and
        // the width can agree with GetTabbedTextExtent, which takes no position.
        const SIZE size = dc.TabbedTextOut(5, 7, c.pszText, -1, c.nTabs, tabs, 5);
        EXPECT_EQ(size.cx, c.nExpected * nChar);
        EXPECT_EQ(dc.GetTabbedTextExtent(c.pszText, -1, c.nTabs, tabs).cx, size.cx);
    }
    const auto texts = dc.GetRecords(GdiRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].strText, CString("a\tb\tc"));
    EXPECT_EQ(texts[2].rect.right - texts[2].rect.left, 7 * nChar);
}

TEST(RecordingDCTest, linesAndRectanglesKeepTheirCoordinatesAndPen) {
    CRecordingDC dc;
    CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    ASSERT_NE(pOld, nullptr);
    dc.MoveTo(10, 50);
    dc.LineTo(300, 50);
    dc.SelectObject(pOld);
    dc.Rectangle(1, 2, 30, 40);
    const auto lines = dc.GetRecords(GdiRecord::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // For a line the rectangle holds the start and end points, so top and bottom are equal here.
    EXPECT_EQ(lines[0].rect, (RECT{10, 50, 300, 50}));
    EXPECT_EQ(lines[0].color, RGB(255, 0, 0));
    const auto rects = dc.GetRecords(GdiRecord::Kind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, (RECT{1, 2, 30, 40}));
    // The red pen was deselected before the rectangle, which therefore gets the default black one.
    // Drawing it also leaves the current position at the end of the line.
    EXPECT_EQ(rects[0].color, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetCurrentPosition(), (POINT{300, 50}));
}

TEST(RecordingDCTest, pagesAreNumberedAndTheDocumentNameIsCutTo31Characters) {
    CRecordingDC dc(PrinterPage());
    EXPECT_EQ(dc.StartPage(), SP_ERROR) << "no page outside a document";
    ASSERT_GT(dc.StartDoc("A document title of forty characters.txt"), 0);
    for (int nPage = 1; nPage <= 2; ++nPage) {
        ASSERT_GT(dc.StartPage(), 0);
        dc.TextOut(0, 0, "page", 4);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    const auto docs = dc.GetRecords(GdiRecord::Kind::StartDoc);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].strText, CString("A document title of forty chara"));
    EXPECT_EQ(docs[0].strText.GetLength(), 31);
    const auto texts = dc.GetRecords(GdiRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].nPage, 1);
    EXPECT_EQ(texts[1].nPage, 2);
}

TEST(RecordingDCTest, printerEscapesAnswerFromThePage) {
    CRecordingDC dc(PrinterPage());
    POINT size, offset;
    ASSERT_GT(dc.Escape(GETPHYSPAGESIZE, 0, nullptr, &size), 0);
    ASSERT_GT(dc.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 0);
    EXPECT_EQ(size, (POINT{2550, 3300}));
    EXPECT_EQ(offset, (POINT{75, 75}));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 2400);
    CRecordingDC screen;
    EXPECT_EQ(screen.Escape(GETPHYSPAGESIZE, 0, nullptr, &size), 0);
    EXPECT_EQ(screen.StartDoc("x"), SP_ERROR);
}

TEST(RecordingDCTest, saveAndRestoreBringBackFontColoursAndMapping) {
    CRecordingDC dc;
    CFont font;
    ASSERT_TRUE(font.CreateFont(-30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    const int nSaved = dc.SaveDC();
    ASSERT_EQ(nSaved, 1);
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(9, 9, 9));
    dc.SetMapMode(MM_HIMETRIC);
    // -1 takes back the most recent save. It was the only one, so the same call fails at the end.
    ASSERT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    LOGFONT lf;
    ASSERT_TRUE(dc.GetCurrentFont()->GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "System");
    EXPECT_FALSE(dc.RestoreDC(-1)) << "nothing left to restore";
}

TEST(RecordingDCTest, mappingModesConvertBetweenLogicalAndDeviceUnits) {
    CRecordingDC dc;
    dc.SetMapMode(MM_HIMETRIC);
    POINT points[2] = {{2540, -2540}, {1270, 0}};
    dc.LPtoDP(points, 2);
    // HIMETRIC units are 0.01 mm, so 2540 make one inch, which is 96 pixels in this context.
    // Logical y grows upwards in this mode, which is why -2540 becomes +96.
    EXPECT_EQ(points[0], (POINT{96, 96}));
    EXPECT_EQ(points[1], (POINT{48, 0}));
    dc.DPtoLP(points, 2);
    EXPECT_EQ(points[0], (POINT{2540, -2540}));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(200, 50);
    dc.SetWindowOrg(10, 10);
    dc.SetViewportOrg(5, 5);
    POINT p{60, 30};
    dc.LPtoDP(&p);
    // x is (60 - 10) * 200 / 100 + 5 = 105 and y is (30 - 10) * 50 / 100 + 5 = 15.
    EXPECT_EQ(p, (POINT{105, 15}));
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.SetWindowExt(3, 3), SIZE{}) << "MM_TEXT keeps its extents";
    EXPECT_EQ(dc.GetWindowExt(), (SIZE{1, 1}));
}

TEST(RecordingDCTest, deletedSelectedFontIsNotHandedBack) {
    CRecordingDC dc;
    auto pFont = std::make_unique<CFont>();
    ASSERT_TRUE(pFont->CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    dc.SelectObject(pFont.get());
    pFont.reset();
    // Drawing still uses the description taken at selection.
    EXPECT_TRUE(dc.TextOut(0, 0, "x", 1));
    EXPECT_EQ(dc.GetRecords(GdiRecord::Kind::Text).at(0).font.lfHeight, -12);
    // Selecting a font normally returns the previous one. That object is gone, so null comes back
    // instead of a dangling pointer.
    EXPECT_EQ(dc.SelectStockObject(SYSTEM_FONT), nullptr);
}
