// The main window's picture: the blue bands as they are filled, the rows
// they leave on a real bitmap, and the title picture's place.

#include "setup/SetupWnd.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/RecordingDC.h"
#include "setup/SetupResources.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 200;

std::vector<GdiRecord> RecordBands(int nHeight) {
    RecordingSetup setup;
    setup.sizePrintable = SIZE{kWidth, INT16(nHeight)};
    CRecordingDC dc(setup);
    CSetupWnd::DrawBands(&dc, kWidth, nHeight);
    return dc.GetRecords(GdiRecord::Kind::FillRect);
}

// Band k is filled from (k + 1) * s - H down a whole client height, in blue
// 255 - 4k; all 64 are filled whenever the client area has a height.
TEST(SetupWndTest, fillsSixtyFourBandsFromBrightToDarkBlue) {
    for (int nHeight : {630, 620}) {
        SCOPED_TRACE(nHeight);
        const int s = nHeight / 63;
        const std::vector<GdiRecord> fills = RecordBands(nHeight);
        ASSERT_EQ(fills.size(), 64u);
        for (int k = 0; k < 64; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(fills[k].rect.left, 0);
            EXPECT_EQ(fills[k].rect.right, kWidth);
            EXPECT_EQ(fills[k].rect.top, (k + 1) * s - nHeight);
            EXPECT_EQ(fills[k].rect.bottom, (k + 1) * s);
            EXPECT_EQ(fills[k].color, RGB(0, 0, BYTE(255 - 4 * k)));
        }
    }
}

class SetupWndPixelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSetupResources(); }

    // The client area painted into a black bitmap, as the window's class
    // background leaves it before the bands.
    std::vector<COLORREF> PaintedColumn(int nHeight, bool bTitle = false, int x = 5) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 500, nHeight));
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.SaveDC();
        CSetupWnd::DrawBands(&dc, 500, nHeight);
        dc.RestoreDC(-1);
        if (bTitle)
            CSetupWnd::DrawTitle(&dc);
        std::vector<COLORREF> column;
        for (int y = 0; y < nHeight; ++y)
            column.push_back(dc.GetPixel(x, y));
        dc.SelectObject(pOld);
        return column;
    }
};

TEST_F(SetupWndPixelTest, bandsOfTenRowsCoverEveryRowOfA630RowClientArea) {
    const std::vector<COLORREF> column = PaintedColumn(630);
    for (int y = 0; y < 630; ++y)
        ASSERT_EQ(column[y], RGB(0, 0, BYTE(255 - 4 * (y / 10)))) << "row " << y;
}

TEST_F(SetupWndPixelTest, bandsOfNineRowsLeaveTheRowsFrom576Black) {
    const std::vector<COLORREF> column = PaintedColumn(620);
    for (int y = 0; y < 576; ++y)
        ASSERT_EQ(column[y], RGB(0, 0, BYTE(255 - 4 * (y / 9)))) << "row " << y;
    for (int y = 576; y < 620; ++y)
        ASSERT_EQ(column[y], RGB(0, 0, 0)) << "row " << y;
}

TEST_F(SetupWndPixelTest, aClientAreaLowerThan63RowsShowsNoBand) {
    for (COLORREF cr : PaintedColumn(62))
        ASSERT_EQ(cr, RGB(0, 0, 0));
}

TEST_F(SetupWndPixelTest, titlePictureCoversTheBandsFromRowTen) {
    const std::vector<COLORREF> column = PaintedColumn(630, true, 100);
    EXPECT_EQ(column[9], RGB(0, 0, 255)) << "above the picture the first band shows";
    int nChanged = 0;
    for (int y = 10; y < 10 + 249; ++y)
        nChanged += column[y] != RGB(0, 0, BYTE(255 - 4 * (y / 10)));
    EXPECT_GT(nChanged, 200) << "the picture is drawn over the bands";
}

} // namespace
