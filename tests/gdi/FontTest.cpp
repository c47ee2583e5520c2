/*
 * Checks how a LOGFONT record becomes a real font on a 96 dpi screen and a 600 dpi printer. Most
 * measurements build a record with MakeLogFont, select it into a device context and compare the
 * text metrics with the height or width asked for. Other tests call AfxScreenFont directly to look
 * at the smallest sizes and at the family that replaces an old face name. Those family checks need
 * the Liberation and DejaVu fonts to be installed.
 */
#include "platform/gdi/Font.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontRealizer.h"
#include "platform/gdi/PrinterSettings.h"
#include "platform/system/MulDiv.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The sign of the height carries meaning: negative asks for the character height, positive for the
// whole cell, and zero for a default size.
LOGFONT MakeLogFont(int nHeight, const char* pszFace, int nWeight = FW_NORMAL) {
    LOGFONT lf;
    lf.lfHeight = static_cast<INT16>(nHeight);
    lf.lfWeight = static_cast<INT16>(nWeight);
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    return lf;
}

// The old font goes back into the context before the local font is destroyed on return. EXPECT is
// used because ASSERT cannot be used in a function that returns a value.
TEXTMETRIC MetricsOn(CDC& dc, const LOGFONT& lf) {
    CFont font;
    EXPECT_TRUE(font.CreateFontIndirect(&lf));
    CFont* pOld = dc.SelectObject(&font);
    TEXTMETRIC tm;
    EXPECT_TRUE(dc.GetTextMetrics(&tm));
    dc.SelectObject(pOld);
    return tm;
}

// A 600-dpi printer context from the built-in PDF printer.
class PrinterFontTest : public ::testing::Test {
protected:
    // The variable must be set before the printer defaults are asked for. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override {
        ::setenv("VELLUM_PRINTER", "pdf", 1);
        DEVNAMES names;
        DEVMODE mode;
        ASSERT_TRUE(AfxGetPrinterDeviceDefaults(&names, &mode));
        ASSERT_TRUE(m_printer.CreateDC(names.strDriver, names.strDevice, names.strOutput, &mode));
        ASSERT_TRUE(m_screen.CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    }
    // Runs even when SetUp failed, so the printer choice does not leak into later tests.
    void TearDown() override { ::unsetenv("VELLUM_PRINTER"); }
    CDC m_printer;
    CDC m_screen;
};

} // namespace

TEST_F(PrinterFontTest, negativeHeightIsTheCharacterHeightInEachDevicesPixels) {
    ASSERT_EQ(m_screen.GetDeviceCaps(LOGPIXELSY), 96);
    ASSERT_EQ(m_printer.GetDeviceCaps(LOGPIXELSY), 600);
    const TEXTMETRIC screen = MetricsOn(m_screen, MakeLogFont(-13, "Arial"));
    // Cell height less internal leading is the character height, the quantity a negative lfHeight
    // asks for.
    EXPECT_EQ(screen.tmHeight - screen.tmInternalLeading, 13);
    // 13 * 600 / 96 is 81.25, and MulDiv rounds to the nearest whole number, so the result is -81.
    const int nPrinterHeight = MulDiv(-13, 600, 96);
    EXPECT_EQ(nPrinterHeight, -81);
    const TEXTMETRIC printer = MetricsOn(m_printer, MakeLogFont(nPrinterHeight, "Arial"));
    EXPECT_EQ(printer.tmHeight - printer.tmInternalLeading, 81);
    // The same record scaled to the printer prints at the same physical size.
    EXPECT_NEAR(printer.tmHeight / 600.0, screen.tmHeight / 96.0, 1.5 / 96.0);
}

TEST_F(PrinterFontTest, positiveHeightIsTheCellHeightOnBothDevices) {
    for (int nHeight : {8, 13, 16, 21, 40}) {
        for (CDC* pDC : {&m_screen, &m_printer}) {
            SCOPED_TRACE(testing::Message() << "height " << nHeight << " at "
                                            << pDC->GetDeviceCaps(LOGPIXELSY) << " dpi");
            const LOGFONT lf = MakeLogFont(nHeight, "Courier New");
            const TEXTMETRIC tm = MetricsOn(*pDC, lf);
            // Fonts come in whole-pixel em sizes, so a cell height between
            // two sizes is met by the nearer one, as on the old devices.
            EXPECT_NEAR(tm.tmHeight, nHeight, 1);
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
            EXPECT_LT(tm.tmHeight - tm.tmInternalLeading, nHeight) << "the em is inside the cell";
            // Realizes the same record once more without a device context, so the font itself is
            // measured as well as the metrics the context reports.
            FontDevice device;
            device.nDpiX = device.nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
            // The metrics need a device of the same resolution, or Qt would measure the printer
            // font at another dpi.
            const QFontMetricsF metrics(AfxRealizeFont(lf, device),
                                        AfxMetricsDevice(device.nDpiX, device.nDpiY));
            EXPECT_NEAR(metrics.ascent() + metrics.descent(), nHeight, 1.0);
        }
    }
}

TEST_F(PrinterFontTest, heightZeroIsTenPointsAndTheSystemFontScalesWithTheDevice) {
    // Ten points at 96 dpi are 13.3 pixels, hence 13 with one pixel to spare.
    const TEXTMETRIC screen = MetricsOn(m_screen, MakeLogFont(0, "Arial"));
    EXPECT_NEAR(screen.tmHeight - screen.tmInternalLeading, 13, 1);
    TEXTMETRIC systemScreen, systemPrinter;
    // No font has been selected in either context, so these are the metrics of the default font.
    // Its 16 screen pixels scale to 16 * 600 / 96 = 100 on the printer.
    m_screen.GetTextMetrics(&systemScreen);
    m_printer.GetTextMetrics(&systemPrinter);
    EXPECT_EQ(systemScreen.tmHeight, 16);
    EXPECT_NEAR(systemPrinter.tmHeight, 100, 1);
    EXPECT_EQ(systemScreen.tmWeight, FW_BOLD);
}

// The status bar asks for "MS Sans Serif" with an 8-pixel cell; the old
// screen face had no size below 8 points, so that is what it showed.
TEST(FontTest, anOldRasterFaceOnTheScreenIsNeverSmallerThanItsSmallestSize) {
    EXPECT_GE(AfxScreenFont(MakeLogFont(8, "MS Sans Serif")).pointSizeF(), 8.0);
    // Five pixels at 96 dpi would be 3.75 points, but this face has a floor of 10. The floor
    // belongs to the face: Arial in the next check goes below 8 points.
    EXPECT_GE(AfxScreenFont(MakeLogFont(-5, "System")).pointSizeF(), 10.0);
    EXPECT_LT(AfxScreenFont(MakeLogFont(8, "Arial")).pointSizeF(), 8.0);
    // 32 pixels are 24 points at 96 dpi, well above the floor, so the size passes through
    // unchanged.
    EXPECT_NEAR(AfxScreenFont(MakeLogFont(-32, "MS Sans Serif")).pointSizeF(),
                32 * 72.0 / AfxScreenDpiY(), 0.01);
}

TEST(FontTest, widthWeightItalicUnderlineAndStrikeOutReachTheFont) {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    // Both fonts have the same height, so the difference in average width can only come from the
    // requested widths 5 and 15. The styles are on in one and off in the other, which shows that
    // they follow the record.
    CFont narrow, wide;
    ASSERT_TRUE(
        narrow.CreateFont(-20, 5, 0, 0, FW_BOLD, 1, 1, 1, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    ASSERT_TRUE(
        wide.CreateFont(-20, 15, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    dc.SelectObject(&narrow);
    TEXTMETRIC tmNarrow;
    dc.GetTextMetrics(&tmNarrow);
    dc.SelectObject(&wide);
    TEXTMETRIC tmWide;
    dc.GetTextMetrics(&tmWide);
    EXPECT_NEAR(tmNarrow.tmAveCharWidth, 5, 1);
    EXPECT_NEAR(tmWide.tmAveCharWidth, 15, 1);
    EXPECT_EQ(tmNarrow.tmWeight, FW_BOLD);
    EXPECT_EQ(tmNarrow.tmItalic, 1);
    EXPECT_EQ(tmNarrow.tmUnderlined, 1);
    EXPECT_EQ(tmNarrow.tmStruckOut, 1);
    EXPECT_EQ(tmWide.tmItalic, 0);
}

TEST(FontTest, getLogFontGivesBackTheRecordAndAnEmptyFontGivesNothing) {
    LOGFONT lf = MakeLogFont(-17, "Times New Roman", FW_BOLD);
    lf.lfItalic = 1;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    LOGFONT back;
    ASSERT_TRUE(font.GetLogFont(&back));
    EXPECT_EQ(back, lf);
    // The object still holds its first font, so a second create is refused. DeleteObject below
    // empties it, after which it has no record to give, just like a font that was never created.
    EXPECT_FALSE(font.CreateFontIndirect(&lf)) << "a font object holds one font";
    CFont empty;
    EXPECT_FALSE(empty.GetLogFont(&back));
    font.DeleteObject();
    EXPECT_FALSE(font.GetLogFont(&back));
}

struct FaceCase {
    const char* pszFace;
    // Helps to choose a family when the face name is not known. The rows with 0 rely on the name
    // alone.
    BYTE nPitchAndFamily;
    const char* pszFamily;
    bool bBold;
};

class FaceSubstitutionTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceSubstitutionTest, oldFaceFindsItsInstalledSubstitute) {
    const FaceCase& c = GetParam();
    LOGFONT lf = MakeLogFont(-13, c.pszFace);
    lf.lfPitchAndFamily = c.nPitchAndFamily;
    // QFontInfo reports the font actually matched, while the QFont would only repeat the family it
    // was asked for.
    const QFontInfo info(AfxScreenFont(lf));
    EXPECT_EQ(info.family().toStdString(), c.pszFamily);
    EXPECT_EQ(info.bold(), c.bBold);
}

// The second row shows that case does not matter, and "System" is the one face here that turns
// bold by itself. "No Such Face" matches nothing, so its FF_ROMAN family leads to the serif font.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceSubstitutionTest,
    ::testing::Values(FaceCase{"MS Sans Serif", 0, "Liberation Sans", false},
                      FaceCase{"ms sans serif", 0, "Liberation Sans", false},
                      FaceCase{"System", 0, "Liberation Sans", true},
                      FaceCase{"Helv", 0, "Liberation Sans", false},
                      FaceCase{"Arial", 0, "Liberation Sans", false},
                      FaceCase{"Courier New", 0, "Liberation Mono", false},
                      FaceCase{"Courier", 0, "Liberation Mono", false},
                      FaceCase{"Times New Roman", 0, "Liberation Serif", false},
                      FaceCase{"DejaVu Serif", 0, "DejaVu Serif", false},
                      FaceCase{"", FIXED_PITCH | FF_MODERN, "Liberation Mono", false},
                      FaceCase{"No Such Face", FF_ROMAN, "Liberation Serif", false}),
    [](const ::testing::TestParamInfo<FaceCase>& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // replaced: the first row becomes 0_MS_Sans_Serif. The index keeps names distinct even if
        // two faces end up with the same text.
        std::string name = std::to_string(info.index) + "_" + info.param.pszFace;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
