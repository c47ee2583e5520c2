/*
 * Checks embedded bitmaps, icons and the drawing calls by reading pixels back from memory
 * contexts. The drawing tests mostly paint a MemoryCanvas in one known colour, draw on it, and
 * then probe pixels inside and just outside the expected area. A picture to be copied is first
 * selected into a second memory context, from which BitBlt or StretchBlt reads it. The expected
 * edges follow one rule: left and top belong to a shape, right and bottom do not.
 */
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BinaryResources.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SystemMetrics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Binary mode and stream buffer iterators keep each byte, including line ends and blanks. A file
// that cannot be opened gives an empty vector, which the caller has to check.
std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Qt keeps red in the high colour byte and COLORREF keeps it in the low one, so the channels are
// taken apart and packed again. Opaque red 0xFFFF0000 becomes 0x000000FF, and the alpha byte is
// dropped.
COLORREF ColorOf(QRgb rgb) {
    return RGB(static_cast<BYTE>(qRed(rgb)), static_cast<BYTE>(qGreen(rgb)),
               static_cast<BYTE>(qBlue(rgb)));
}

// A memory context with a fresh bitmap of that size selected.
struct MemoryCanvas {
    // The context must exist before a bitmap can be made compatible with it. EXPECT is used
    // because the ASSERT macros return from the function, which a constructor does not allow, so a
    // failure here is recorded and the test runs on.
    MemoryCanvas(int cx, int cy) {
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, cx, cy));
        EXPECT_NE(dc.SelectObject(&bitmap), nullptr);
    }
    CDC dc;
    CBitmap bitmap;
};

} // namespace

TEST(EmbeddedResourceTest, embeddedFilesKeepTheirBytesAndNumbers) {
    // The name serves twice, as the resource number and as the file name of the original.
    for (const char* pszName : {"136", "124"}) {
        SCOPED_TRACE(pszName);
        const BinaryResource* pResource =
            AfxFindBitmapResource(static_cast<UINT>(std::atoi(pszName)));
        ASSERT_NE(pResource, nullptr);
        const auto bytes =
            ReadBytes(std::string(VELLUM_RESOURCES_DIR) + "/bitmaps/" + pszName + ".bmp");
        ASSERT_FALSE(bytes.empty());
        // With both end iterators given, std::equal also compares the lengths, so a cut or padded
        // resource fails.
        EXPECT_TRUE(
            std::equal(bytes.begin(), bytes.end(), pResource->data.begin(), pResource->data.end()));
    }
    EXPECT_EQ(AfxFindBitmapResource(137), nullptr);
    EXPECT_NE(AfxFindIconResource(1), nullptr);
    EXPECT_EQ(AfxFindIconResource(136), nullptr) << "bitmaps and icons are apart";
}

TEST(BitmapTest, loadedSixteenColourBitmapDrawsItsPixelsInAMemoryContext) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(136));
    BITMAP bm;
    ASSERT_GT(bitmap.GetBitmap(&bm), 0);
    EXPECT_EQ(bm.bmWidth, 41);
    EXPECT_EQ(bm.bmHeight, 41);
    CDC source;
    ASSERT_TRUE(source.CreateCompatibleDC(nullptr));
    CBitmap* pOld = source.SelectObject(&bitmap);
    ASSERT_NE(pOld, nullptr);
    // Larger than the 41 by 41 picture, which lands on x 4 to 44 and y 3 to 43. The white margin
    // around it shows whether the copy strays.
    MemoryCanvas target(50, 50);
    target.dc.PatBlt(0, 0, 50, 50, WHITENESS);
    ASSERT_TRUE(target.dc.BitBlt(4, 3, 41, 41, &source, 0, 0, SRCCOPY));
    // The expected colours come from the file on disk, not from the embedded copy under test.
    const QImage file(QString::fromUtf8(VELLUM_RESOURCES_DIR "/bitmaps/136.bmp"));
    ASSERT_FALSE(file.isNull());
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            ASSERT_EQ(target.dc.GetPixel(x + 4, y + 3), ColorOf(file.pixel(x, y))) << x << "," << y;
    EXPECT_EQ(target.dc.GetPixel(2, 2), RGB(255, 255, 255));
    // Puts the first bitmap back, so the loaded one is no longer selected when both objects go out
    // of scope.
    source.SelectObject(pOld);
    EXPECT_FALSE(CBitmap().LoadBitmap(999));
}

TEST(BitmapTest, stretchBltDoublesEveryPixel) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(124));
    CDC source;
    ASSERT_TRUE(source.CreateCompatibleDC(nullptr));
    source.SelectObject(&bitmap);
    MemoryCanvas target(64, 30);
    // 32 by 15 pixels become 64 by 30, so each source pixel fills a block of two by two. Integer
    // division finds it again: target (5, 7) comes from source (2, 3).
    ASSERT_TRUE(target.dc.StretchBlt(0, 0, 64, 30, &source, 0, 0, 32, 15, SRCCOPY));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(target.dc.GetPixel(x, y), source.GetPixel(x / 2, y / 2)) << x << "," << y;
}

TEST(BitmapTest, rectanglesAndLinesCoverPixelsUpToTheirSecondCorner) {
    MemoryCanvas canvas(20, 20);
    // PATCOPY paints with the selected brush, so white has to be selected for the background
    // before light grey is selected for the inside of the rectangle.
    canvas.dc.SelectStockObject(WHITE_BRUSH);
    canvas.dc.PatBlt(0, 0, 20, 20, PATCOPY);
    canvas.dc.SelectStockObject(LTGRAY_BRUSH);
    // Covers x 2 to 9 and y 2 to 7. The outermost pixels belong to the black pen and the brush
    // fills from (3, 3) inwards.
    canvas.dc.Rectangle(2, 2, 10, 8);
    EXPECT_EQ(canvas.dc.GetPixel(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(9, 7), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(3, 3), RGB(192, 192, 192));
    EXPECT_EQ(canvas.dc.GetPixel(10, 8), RGB(255, 255, 255));
    canvas.dc.MoveTo(0, 15);
    canvas.dc.LineTo(5, 15);
    EXPECT_EQ(canvas.dc.GetPixel(4, 15), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(5, 15), RGB(255, 255, 255)) << "the last point is left out";
    // Two pixels wide and high: 12 and 13 are filled, 14 is not. FillRect uses the given brush and
    // draws no outline.
    const RECT fill{12, 12, 14, 14};
    CBrush red(RGB(255, 0, 0));
    canvas.dc.FillRect(&fill, &red);
    EXPECT_EQ(canvas.dc.GetPixel(13, 13), RGB(255, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(14, 14), RGB(255, 255, 255));
}

TEST(BitmapTest, clippingKeepsDrawingInsideTheRectangle) {
    MemoryCanvas canvas(10, 10);
    canvas.dc.PatBlt(0, 0, 10, 10, WHITENESS);
    // Saved before clipping so that the clip can be taken off again. The clip leaves columns and
    // rows 2 to 4 open to the black fill.
    const int nSaved = canvas.dc.SaveDC();
    EXPECT_EQ(canvas.dc.IntersectClipRect(2, 2, 5, 5), SIMPLEREGION);
    canvas.dc.PatBlt(0, 0, 10, 10, BLACKNESS);
    // Restored before the pixels are read, because GetPixel gives no colour for a point outside
    // the clipping region.
    canvas.dc.RestoreDC(nSaved);
    EXPECT_EQ(canvas.dc.GetPixel(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(4, 4), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(canvas.dc.GetPixel(1, 1), RGB(255, 255, 255));
}

// The About box's icon picture: a white box with a black outline, grey
// shadow strips and the icon at twice its size.
TEST(BitmapTest, iconPictureStepsGiveTheOutlinedDoubledIcon) {
    const HICON hIcon = LoadIcon(1);
    ASSERT_NE(hIcon, nullptr);
    EXPECT_EQ(LoadIcon(1), hIcon) << "an icon is loaded once";
    const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    ASSERT_EQ(cx, 32);
    // 2 * 32 + 8 makes 72: the outlined box takes 0 to 67 and the shadow 68 to 71.
    const int w = 2 * cx + 8, h = 2 * cy + 8;
    MemoryCanvas button(w, h);
    button.dc.PatBlt(0, 0, w, h, WHITENESS);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&button.dc));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&button.dc, cx, cy));
    memory.SelectObject(&picture);
    // RECT holds 16-bit fields, and brace initialisation refuses an int variable without the cast.
    const RECT all{0, 0, static_cast<INT16>(cx), static_cast<INT16>(cy)};
    // DrawIcon leaves the transparent parts of the icon as they are, so the white ground must be
    // there first.
    memory.FillRect(&all,
                    static_cast<CBrush*>(CGdiObject::FromHandle(GetStockObject(WHITE_BRUSH))));
    ASSERT_TRUE(memory.DrawIcon(0, 0, hIcon));
    CGdiObject* pOldPen = button.dc.SelectStockObject(BLACK_PEN);
    button.dc.Rectangle(0, 0, w - 4, h - 4);
    button.dc.SelectObject(pOldPen);
    CBrush* pGray = static_cast<CBrush*>(CGdiObject::FromHandle(GetStockObject(GRAY_BRUSH)));
    // Both strips start 4 pixels in, which leaves the top right and bottom left corners white and
    // makes the grey look like a shadow. They overlap in the bottom right corner, where both paint
    // the same grey.
    const RECT right{static_cast<INT16>(w - 4), 4, static_cast<INT16>(w), static_cast<INT16>(h)};
    const RECT bottom{4, static_cast<INT16>(h - 4), static_cast<INT16>(w), static_cast<INT16>(h)};
    button.dc.FillRect(&right, pGray);
    button.dc.FillRect(&bottom, pGray);
    // The doubled icon covers 2 to 65, so a white line at 1 and at 66 stays between it and the
    // outline at 0 and 67.
    button.dc.StretchBlt(2, 2, w - 8, h - 8, &memory, 0, 0, cx, cy, SRCCOPY);

    EXPECT_EQ(button.dc.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(button.dc.GetPixel(67, 67), RGB(0, 0, 0));
    EXPECT_EQ(button.dc.GetPixel(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(button.dc.GetPixel(68, 4), RGB(128, 128, 128));
    EXPECT_EQ(button.dc.GetPixel(71, 71), RGB(128, 128, 128));
    EXPECT_EQ(button.dc.GetPixel(70, 3), RGB(255, 255, 255));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(button.dc.GetPixel(2 + x, 2 + y), memory.GetPixel(x / 2, y / 2))
                << x << "," << y;
}
