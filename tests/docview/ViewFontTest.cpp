// The display font and the printer font of a view, their defaults for new
// windows, and the printer's failures.

#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"
#include "docview/ScaleFont.h"
#include "resources/ResourceIds.h"

#include "platform/edit/EditControl.h"
#include "platform/framework/AfxRes.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontDialog.h"
#include "platform/gdi/FontDialogScript.h"
#include "platform/gdi/FontRealizer.h"
#include "platform/gdi/StockObjects.h"

#include <QFontInfo>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

class ViewFontTest : public ViewTest {
protected:
    // Starts from a zeroed LOGFONT, so fields not set here compare as 0 when two fonts are
    // compared as a whole. The name is copied without a length check and must fit lfFaceName.
    LOGFONT Face(const char* pszFace, INT16 nHeight) const {
        LOGFONT lf{};
        lf.lfHeight = nHeight;
        lf.lfWeight = 400;
        std::strcpy(lf.lfFaceName, pszFace);
        return lf;
    }
    // A null font, meaning that none was chosen, gives an all-zero LOGFONT. That never equals a
    // Face() result, whose weight is 400.
    LOGFONT FontOf(CFont* pFont) const {
        LOGFONT lf{};
        if (pFont)
            pFont->GetLogFont(&lf);
        return lf;
    }
    // Stands in for the user at the font dialog. An answer has to be queued before the command
    // that opens the dialog.
    CFontDialogScript m_fonts;
};

TEST_F(ViewFontTest, aFontSetInOneWindowIsTheDefaultForLaterWindowsAndTheNextRun) {
    Start("");
    CPadView* pFirst = ActiveView();
    NewWindow();
    CPadView* pSecond = ActiveView();
    // The second window is active, so the command applies to it. The first window must keep having
    // no font of its own.
    m_fonts.AnswerFont(Face("Courier New", -16));
    Command(ID_VIEW_SETFONT);

    ASSERT_EQ(m_fonts.GetShown().size(), 1u);
    EXPECT_EQ(m_fonts.GetShown()[0].dwFlags, DWORD(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT));
    EXPECT_TRUE(m_fonts.GetShown()[0].bInitial);
    EXPECT_EQ(FontOf(pSecond->GetEditCtrl().GetFont()), Face("Courier New", -16));
    // The new default is for windows opened later; a window that is already open does not take it
    // over.
    EXPECT_EQ(pFirst->GetEditCtrl().GetFont(), nullptr);
    NewWindow();
    EXPECT_EQ(FontOf(ActiveView()->GetEditCtrl().GetFont()), Face("Courier New", -16));
    Exit();

    // A second application object plays the next run of the program.
    m_app = std::make_unique<CVellumApp>();
    m_app->SetExeName("VELLUM");
    m_bExited = false;
    // Static members outlive the application object. Without clearing this one the font could come
    // from memory, and the test would not show that it was saved.
    CPadView::m_lfDefaultScreen = LOGFONT{};
    Start("");
    EXPECT_EQ(FontOf(ActiveView()->GetEditCtrl().GetFont()), Face("Courier New", -16));
}

TEST_F(ViewFontTest, theFontDialogStartsFromTheCurrentFontAndCancelChangesNothing) {
    Start("");
    m_fonts.AnswerCancel();
    Command(ID_VIEW_SETFONT);
    ASSERT_EQ(m_fonts.GetShown().size(), 1u);
    LOGFONT lfSystem{};
    // The view has no font yet, so the dialog is expected to start from the stock system font.
    CFont::FromHandle(GetStockObject(SYSTEM_FONT))->GetLogFont(&lfSystem);
    EXPECT_EQ(m_fonts.GetShown()[0].lfInitial, lfSystem);
    EXPECT_EQ(ActiveView()->GetEditCtrl().GetFont(), nullptr);
    // A default height of 0 stands for "no font chosen", so cancelling must leave it at 0.
    EXPECT_EQ(CPadView::m_lfDefaultScreen.lfHeight, 0);
}

// With no display font chosen yet, the text is shown in the system font,
// the very font the Set Font dialog starts from, in both wrap modes.
TEST_F(ViewFontTest, aViewWithoutADisplayFontShowsTheSystemFont) {
    Start("");
    const QFontInfo system(AfxScreenFont(AfxSystemLogFont()));
    // The switch at the end of each pass changes the wrap mode, so the two passes see both modes.
    // The new control must show the system font as well.
    for (int nWrap = 0; nWrap < 2; ++nWrap) {
        SCOPED_TRACE(nWrap);
        ASSERT_EQ(ActiveView()->GetEditCtrl().GetFont(), nullptr);
        // QFontInfo tells which font is really used, not which one was asked for, so the
        // comparison also covers a substituted face.
        const QFontInfo shown(ActiveView()->GetEditCtrl().GetControl()->widget()->font());
        EXPECT_EQ(shown.family(), system.family());
        EXPECT_EQ(shown.weight(), system.weight());
        EXPECT_EQ(shown.pixelSize(), system.pixelSize());
        EXPECT_EQ(ActiveView()->GetEditCtrl().GetControl()->widget()->font().stretch(),
                  AfxScreenFont(AfxSystemLogFont()).stretch());
        Command(ID_EDIT_WORDWRAP);
    }
}

TEST_F(ViewFontTest, printerFontThenMirrorMovesTheCheckMarkAndNewWindowsFollow) {
    Start("");
    EXPECT_EQ(MenuCheck(ID_VIEW_MIRRORFONT), 1);
    EXPECT_EQ(MenuCheck(ID_VIEW_PRINTERFONT), 0);

    m_fonts.AnswerFont(Face("Courier New", -16));
    Command(ID_VIEW_PRINTERFONT);
    ASSERT_EQ(m_fonts.GetShown().size(), 1u);
    // Only the printer bit is compared, because this dialog may be opened with further flags.
    EXPECT_EQ(m_fonts.GetShown()[0].dwFlags & CF_PRINTERFONTS, DWORD(CF_PRINTERFONTS));
    // No printer font is set at this point, so the dialog gets no font to start from.
    EXPECT_FALSE(m_fonts.GetShown()[0].bInitial);
    EXPECT_EQ(MenuCheck(ID_VIEW_MIRRORFONT), 0);
    EXPECT_EQ(MenuCheck(ID_VIEW_PRINTERFONT), 1);
    // Kept in the printer's units: 16 screen pixels at 96 per inch on a 600 dpi printer.
    EXPECT_EQ(FontOf(ActiveView()->GetPrinterFont()), Face("Courier New", -100));
    EXPECT_EQ(CPadView::m_lfDefaultPrinter, Face("Courier New", -100));

    // The dialog starts from the printer font, back in screen terms.
    m_fonts.AnswerCancel();
    // Opened again to check the way back: -100 * 96 / 600 = -16. Cancelling leaves the printer
    // font in place for the next step.
    Command(ID_VIEW_PRINTERFONT);
    ASSERT_EQ(m_fonts.GetShown().size(), 2u);
    EXPECT_TRUE(m_fonts.GetShown()[1].bInitial);
    EXPECT_EQ(m_fonts.GetShown()[1].lfInitial.lfHeight, -16);

    // Mirroring drops the view's printer font and the default too, so the window opened below
    // starts out mirroring as well.
    Command(ID_VIEW_MIRRORFONT);
    EXPECT_EQ(MenuCheck(ID_VIEW_MIRRORFONT), 1);
    EXPECT_EQ(MenuCheck(ID_VIEW_PRINTERFONT), 0);
    EXPECT_EQ(ActiveView()->GetPrinterFont(), nullptr);
    EXPECT_EQ(CPadView::m_lfDefaultPrinter.lfHeight, 0);
    NewWindow();
    EXPECT_EQ(MenuCheck(ID_VIEW_MIRRORFONT), 1);
}

// A printer setting that fails and the message shown for it.
struct PrinterFailure {
    const char* pszPrinter;
    const char* pszMessage;
};

class PrinterFailureTest : public ViewFontTest,
                           public ::testing::WithParamInterface<PrinterFailure> {};

TEST_P(PrinterFailureTest, showsItsMessageAndChangesNothing) {
    Start("");
    // Sets a printer font while the printer still works. Without it, "changes nothing" would
    // compare empty values.
    m_fonts.AnswerFont(Face("Courier New", -16));
    Command(ID_VIEW_PRINTERFONT);
    ASSERT_NE(ActiveView()->GetPrinterFont(), nullptr);
    const LOGFONT lfBefore = CPadView::m_lfDefaultPrinter;

    ::setenv("VELLUM_PRINTER", GetParam().pszPrinter, 1);
    m_script->AnswerMessageBox(IDOK);
    Command(ID_VIEW_PRINTERFONT);
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strText, GetParam().pszMessage);
    EXPECT_EQ(m_script->GetShown()[0].nType, UINT(MB_OK | MB_ICONEXCLAMATION));
    // The count still includes the first, successful dialog. The printer is checked before the
    // font dialog opens, so a failure does not ask the user for a font first.
    EXPECT_EQ(m_fonts.GetShown().size(), 1u); // no second font dialog
    EXPECT_EQ(FontOf(ActiveView()->GetPrinterFont()), lfBefore);
    EXPECT_EQ(CPadView::m_lfDefaultPrinter, lfBefore);
}

// The two names fail at different steps: the first when the printer's defaults are fetched, the
// second when its device context is created.
INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterFailureTest,
    ::testing::Values(PrinterFailure{"none", "Cannot get printer device defaults."},
                      PrinterFailure{"broken", "Cannot get printer device context."}));

// A font size on the screen and the size it becomes on the printer.
struct ScaleCase {
    INT16 nHeight, nWidth;
    INT16 nPrinterHeight, nPrinterWidth;
};

// Screen 96 per inch, PDF printer 600: a factor of 6.25, halves rounded away from zero.
TEST(ScaleFontToDevice, roundsToNearestAndKeepsZeroAndSign) {
    ::setenv("VELLUM_PRINTER", "pdf", 1);
    // 7 * 6.25 = 43.75 becomes 44. The halves show the direction: 12.5 becomes 13 and -12.5
    // becomes -13, while -6.25 goes to the nearer -6. A size of 0 stays 0.
    const ScaleCase cases[] = {
        {-16, 0, -100, 0}, {16, 7, 100, 44}, {2, -2, 13, -13}, {-1, 1, -6, 6}, {0, 0, 0, 0},
    };
    CDC dcScreen, dcPrinter;
    ASSERT_TRUE(dcScreen.CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    ASSERT_TRUE(dcPrinter.CreateDC(nullptr, "PDF File", nullptr, nullptr));
    // The expected sizes hold for these two resolutions only, so the test stops here if either is
    // different.
    ASSERT_EQ(dcScreen.GetDeviceCaps(LOGPIXELSY), 96);
    ASSERT_EQ(dcPrinter.GetDeviceCaps(LOGPIXELSY), 600);
    for (const ScaleCase& c : cases) {
        LOGFONT lf{};
        lf.lfHeight = c.nHeight;
        lf.lfWidth = c.nWidth;
        ScaleFontToDevice(lf, &dcScreen, &dcPrinter);
        EXPECT_EQ(lf.lfHeight, c.nPrinterHeight) << c.nHeight;
        EXPECT_EQ(lf.lfWidth, c.nPrinterWidth) << c.nWidth;
    }
    LOGFONT lf{};
    lf.lfHeight = -100;
    // The reverse direction divides by 6.25, so -100 returns to -16, as the font dialog needs when
    // it starts from a printer font.
    ScaleFontToDevice(lf, &dcPrinter, &dcScreen);
    EXPECT_EQ(lf.lfHeight, -16);
    ::unsetenv("VELLUM_PRINTER");
}

} // namespace
