// The About box: its texts for given amounts of free memory and disk, its
// buttons' sizes, and the icon picture as it is really drawn.

#include "tests/app/AppTest.h"

#include "app/AboutDlg.h"
#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/DialogUser.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/gdi/BinaryResources.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdint>

namespace {

// pfnFormat lets memory and disk amounts share one test body. pszName becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct KilobyteCase {
    const char* pszName;
    CString (*pfnFormat)(std::uint64_t);
    std::uint64_t nBytes;
    const char* pszShown;
};

class AboutFormatTest : public ::testing::TestWithParam<KilobyteCase> {};

// The expected texts are the bytes divided by 1024 with the remainder dropped: 1023 gives 0, and
// 65535 clusters of 64 sectors of 512 bytes give 2147450880 / 1024 = 2097120.
TEST_P(AboutFormatTest, showsWholeKilobytesFree) {
    EXPECT_EQ(GetParam().pfnFormat(GetParam().nBytes), GetParam().pszShown);
}

// Amounts past 4 GB would wrap in 32 bits and show a fraction of the truth.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AboutFormatTest,
    ::testing::Values(
        KilobyteCase{"memoryUnderOneKilobyte", CAboutDlg::FormatFreeMemory, 1023, "0 KB Free"},
        KilobyteCase{"memoryOfFourMegabytes", CAboutDlg::FormatFreeMemory, 4194304, "4096 KB Free"},
        KilobyteCase{"memoryOfEightGigabytes", CAboutDlg::FormatFreeMemory, 8589934592ull,
                     "8388608 KB Free"},
        KilobyteCase{"diskOf1000ClustersOf2K", CAboutDlg::FormatFreeDisk, 1000ull * 4 * 512,
                     "2000 KB Free"},
        KilobyteCase{"diskOfTwoGigabytes", CAboutDlg::FormatFreeDisk, 65535ull * 64 * 512,
                     "2097120 KB Free"},
        KilobyteCase{"diskOfFiveTerabytes", CAboutDlg::FormatFreeDisk, 5497558138880ull,
                     "5368709120 KB Free"}),
    [](const auto& info) { return std::string(info.param.pszName); });

// What the box showed while it was open.
struct AboutSeen {
    CString strCaption, strMemory, strCoprocessor, strDisk;
    QSize sizeIcon, sizeOK;
    QImage icon;
};

class AboutDlgTest : public AppTest {
protected:
    // The action is queued before the command is sent, because it has to run while the box is
    // open. It copies everything into seen first and clicks OK last, as the controls can't be
    // relied on once the box closes. It holds seen by reference, so it must have run before this
    // method returns.
    AboutSeen RunAbout() {
        AboutSeen seen;
        m_script->ActInDialog([&seen](CDialog* pDlg) {
            pDlg->GetWindowText(seen.strCaption);
            pDlg->GetDlgItemText(IDC_ABOUT_MEMORY, seen.strMemory);
            pDlg->GetDlgItemText(IDC_ABOUT_COPROCESSOR, seen.strCoprocessor);
            pDlg->GetDlgItemText(IDC_ABOUT_DISK, seen.strDisk);
            QWidget* pIcon = pDlg->GetDlgItem(IDC_ABOUT_ICON)->GetWidget();
            seen.sizeIcon = pIcon->size();
            seen.sizeOK = pDlg->GetDlgItem(IDOK)->GetWidget()->size();
            // A fixed format without alpha lets the pixels be compared directly with plain
            // colours.
            seen.icon = pIcon->grab().toImage().convertToFormat(QImage::Format_RGB32);
            CDialogUser::Click(pDlg, IDOK);
        });
        MainFrame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
        return seen;
    }

    // The application icon over white, as the picture shows it.
    static QColor IconOverWhite(int x, int y) {
        const BinaryResource* pResource = AfxFindIconResource(IDR_MAINFRAME);
        QImage icon;
        icon.loadFromData(pResource->data.data(), static_cast<int>(pResource->data.size()));
        QImage flat(icon.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so painting on flat is
        // finished before its pixel is read.
        QPainter(&flat).drawImage(0, 0, icon);
        return flat.pixelColor(x, y);
    }
};

TEST_F(AboutDlgTest, theBoxShowsMemoryCoprocessorAndDiskAndClosesWithOK) {
    Start("/NO");
    AboutSeen seen = RunAbout();
    EXPECT_EQ(seen.strCaption, "About Vellum");
    // The amount depends on the machine, so only the ending is compared: " KB Free" is 8
    // characters long. The next check rules out a zero.
    EXPECT_TRUE(seen.strMemory.Right(8) == " KB Free") << seen.strMemory;
    EXPECT_NE(seen.strMemory, "0 KB Free");
    EXPECT_EQ(seen.strCoprocessor, "Present");
    EXPECT_TRUE(seen.strDisk.Right(8) == " KB Free") << seen.strDisk;
    EXPECT_EQ(seen.sizeOK, QSize(41, 41));
    // The box must not have taken the frame's place as the application's main window.
    EXPECT_EQ(m_app->m_pMainWnd, static_cast<CWnd*>(MainFrame()));
}

TEST_F(AboutDlgTest, theIconPictureIsTheIconTwiceAsLargeInAnOutlinedBoxWithAShadow) {
    Start("/NO");
    AboutSeen seen = RunAbout();
    ASSERT_EQ(seen.sizeIcon, QSize(72, 72));
    const QImage& picture = seen.icon;
    const QColor black(0, 0, 0), grey(128, 128, 128);
    // The outlined box takes pixels 0 to 67 of the 72 each way, so its four edges lie on rows and
    // columns 0 and 67.
    for (int i = 0; i < 68; ++i) {
        EXPECT_EQ(picture.pixelColor(i, 0), black) << "top " << i;
        EXPECT_EQ(picture.pixelColor(i, 67), black) << "bottom " << i;
        EXPECT_EQ(picture.pixelColor(0, i), black) << "left " << i;
        EXPECT_EQ(picture.pixelColor(67, i), black) << "right " << i;
    }
    // The shadow is four pixels wide, 68 to 71, and begins 4 pixels down or across, as a box
    // shifted by (4, 4) would leave it. The corners it misses, such as (0, 70), are not checked.
    for (int i = 4; i < 72; ++i)
        for (int j = 68; j < 72; ++j) {
            EXPECT_EQ(picture.pixelColor(j, i), grey) << "right strip " << j << "," << i;
            EXPECT_EQ(picture.pixelColor(i, j), grey) << "bottom strip " << i << "," << j;
        }
    // Every icon pixel covers two by two pixels from (2, 2).
    int nDiffering = 0;
    // d walks the four copies of one icon pixel: d % 2 is the column and d / 2 the row. Icon pixel
    // (31, 31) thus covers 64 and 65 each way. Differences are counted, so a wrong picture gives
    // one failure rather than up to 4096.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (int d = 0; d < 4; ++d)
                nDiffering +=
                    picture.pixelColor(2 + 2 * x + d % 2, 2 + 2 * y + d / 2) != IconOverWhite(x, y);
    EXPECT_EQ(nDiffering, 0);
    // Between the picture and the outline the box is white.
    EXPECT_EQ(picture.pixelColor(66, 30), QColor(255, 255, 255));
    // The enlarged icon spans 2 to 65, which leaves columns 1 and 66 as the one-pixel white
    // margins inside the outline.
    EXPECT_EQ(picture.pixelColor(1, 30), QColor(255, 255, 255));
}

} // namespace
