// The Page Setup dialog in the running editor, used as a user does: what it
// shows on opening, the numbers it takes and refuses, what a refused OK
// leaves stored, the header and footer fonts on the printer, and its help.

#include "tests/app/FakeHelpViewer.h"
#include "tests/docview/ViewTest.h"

#include "printing/PageSetupDlg.h"
#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Button.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/DialogUser.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/FontDialog.h"
#include "platform/gdi/FontDialogScript.h"
#include "platform/gdi/PrinterSettings.h"
#include "platform/system/PrivateProfile.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Drives the dialog through scripted steps. A step queued on m_script before PageSetup is called
// runs first, and the step given to PageSetup runs last and has to close the dialog. Results are
// carried out of the steps in captured variables or read from g_dlgPageSetup once PageSetup has
// returned.
class PageSetupDlgTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Without this a printer chosen by an earlier test would still set the resolution for the
        // font conversion.
        AfxClearPrintSetupChoice();
        // The settings object lives for the whole test program: each test
        // starts from a profile of its own and no fonts.
        g_dlgPageSetup.m_fontHeader.DeleteObject();
        // The font objects and the records they are made from are cleared together, so that no
        // font is left without its record.
        g_dlgPageSetup.m_fontFooter.DeleteObject();
        g_dlgPageSetup.m_lfHeader = LOGFONT{};
        g_dlgPageSetup.m_lfFooter = LOGFONT{};
    }
    void TearDown() override {
        AfxClearPrintSetupChoice();
        ViewTest::TearDown();
    }

    // Runs Page Setup from the menu; the steps act in the dialog in turn.
    void PageSetup(CDialogScript::Step step) {
        // Queued before the command is sent, because the command runs the dialog and the script
        // must already hold the step by then.
        m_script->ActInDialog(std::move(step));
        Command(ID_FILE_PAGESETUP);
    }
    static CString Text(CDialog* pDlg, UINT nID) {
        CString strText;
        pDlg->GetDlgItemText(nID, strText);
        return strText;
    }
    static bool Checked(CDialog* pDlg, UINT nID) {
        return static_cast<CButton*>(pDlg->GetDlgItem(nID))->GetCheck() == BST_CHECKED;
    }
    // Gives 0 when no window has the focus, so that a comparison with a control's number fails
    // instead of following a null pointer.
    static UINT FocusId() {
        CWnd* pFocus = CWnd::GetFocus();
        return pFocus != nullptr ? pFocus->GetDlgCtrlID() : 0;
    }
    // An empty field counts as wholly selected, since both texts are then empty. A control that is
    // not a line edit gives false.
    static bool AllSelected(CDialog* pDlg, UINT nID) {
        auto* pEdit = qobject_cast<QLineEdit*>(pDlg->GetDlgItem(nID)->GetWidget());
        return pEdit != nullptr && pEdit->selectedText() == pEdit->text();
    }
    // Asks the main window for the command's state as a menu would before showing it. As in MFC,
    // TRUE disables a command for which no handler is found.
    bool CommandEnabled(UINT nID) const {
        CCmdUI state;
        state.m_nID = nID;
        state.DoUpdate(MainFrame(), TRUE);
        return state.m_bEnabled != FALSE;
    }
    // Returns "(none)" for a key that is not in the file, which tells a key never written from one
    // written empty. Call it after Exit, when the settings have been saved.
    std::string ProfileValue(const char* pszSection, const char* pszKey) const {
        char szValue[128];
        GetPrivateProfileString(pszSection, pszKey, "(none)", szValue, sizeof szValue,
                                ProfilePath().c_str());
        return szValue;
    }
    // A 300 dots-per-inch printer chosen in Print Setup.
    static void Choose300DpiPrinter() {
        DEVNAMES names;
        DEVMODE mode;
        // Starts from the default printer's own names and mode, so that only the resolution
        // differs. A failure here returns from this helper alone, and the test goes on.
        ASSERT_TRUE(AfxGetPrinterDeviceDefaults(&names, &mode));
        mode.dmPrintQuality = 300;
        AfxSetPrintSetupChoice(names, mode);
    }
    // A negative height is the height of the characters, without the internal leading, as Windows
    // font records define it.
    static LOGFONT Font(int nHeight, const char* pszFace) {
        LOGFONT lf{};
        lf.lfHeight = static_cast<INT16>(nHeight);
        lf.lfWeight = FW_NORMAL;
        // The record starts zeroed and the last byte is never copied to, so a long face name is
        // cut and still ends in a null.
        std::strncpy(lf.lfFaceName, pszFace, sizeof lf.lfFaceName - 1);
        return lf;
    }
};

TEST_F(PageSetupDlgTest, aFreshProfileShowsTheDefaultTextsFileTimeAndMarginsWithTheirPoint) {
    Start("");
    PageSetup([](CDialog* pDlg) {
        EXPECT_EQ(pDlg->GetTemplateID(), IDD_PAGESETUP);
        EXPECT_EQ(Text(pDlg, IDC_HEADER), "File: &f");
        EXPECT_EQ(Text(pDlg, IDC_FOOTER), "Page: &p");
        EXPECT_TRUE(Checked(pDlg, IDC_HEADER_FILETIME));
        EXPECT_FALSE(Checked(pDlg, IDC_HEADER_SYSTEMTIME));
        EXPECT_TRUE(Checked(pDlg, IDC_FOOTER_FILETIME));
        EXPECT_FALSE(Checked(pDlg, IDC_FOOTER_SYSTEMTIME));
        EXPECT_EQ(Text(pDlg, IDC_LEFT_MARGIN), "0.5");
        EXPECT_EQ(Text(pDlg, IDC_RIGHT_MARGIN), "0.5");
        EXPECT_EQ(Text(pDlg, IDC_TOP_MARGIN), "1.");
        EXPECT_EQ(Text(pDlg, IDC_BOTTOM_MARGIN), "1.");
        EXPECT_EQ(FocusId(), IDC_HEADER);
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    // Also proves that the dialog opened: had the step not run, none of the checks inside it would
    // have been made.
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strText, "Page Setup");
    Exit();
    // Showing the defaults and cancelling leaves them unwritten, so the key stays absent.
    EXPECT_EQ(ProfileValue("PageSetup", "Header"), "(none)");
}

TEST_F(PageSetupDlgTest, theCommandIsEnabledWithAndWithoutADocumentAndOpensEachTime) {
    Start("/NO");
    EXPECT_TRUE(CommandEnabled(ID_FILE_PAGESETUP));
    int nOpened = 0;
    PageSetup([&](CDialog* pDlg) {
        ++nOpened;
        EXPECT_TRUE(pDlg->IsModalRunning());
        // It opens in the middle of the main window.
        const QPoint centre = pDlg->GetWidget()->frameGeometry().center();
        const QPoint mainCentre = MainFrame()->GetWidget()->frameGeometry().center();
        // Adds the horizontal and vertical distance. A few pixels are allowed, as centres of odd
        // and even sizes are rounded to whole pixels.
        EXPECT_LE((centre - mainCentre).manhattanLength(), 4);
        CDialogUser::Click(pDlg, IDCANCEL);
    });
    NewWindow();
    EXPECT_TRUE(CommandEnabled(ID_FILE_PAGESETUP));
    PageSetup([&](CDialog* pDlg) {
        ++nOpened;
        CDialogUser::Click(pDlg, IDCANCEL);
    });
    // Counts the steps that ran, so a command that opened nothing the second time would be
    // noticed.
    EXPECT_EQ(nOpened, 2);
}

// Tab goes through the fields in the order of the dialog's lines, a radio
// group taking one stop, then the buttons and last the two font buttons.
TEST_F(PageSetupDlgTest, tabMovesThroughTheControlsInTheDialogsOrder) {
    Start("/NO");
    std::vector<UINT> order;
    PageSetup([&](CDialog* pDlg) {
        order.push_back(FocusId());
        // Thirteen presses after the starting field give fourteen entries, the last of them the
        // header field again, which shows that the order wraps round.
        for (int i = 0; i < 13; ++i) {
            CDialogUser::PressKey(pDlg, VK_TAB);
            order.push_back(FocusId());
        }
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    const std::vector<UINT> expected = {IDC_HEADER,
                                        IDC_HEADER_FILETIME,
                                        IDC_FOOTER,
                                        IDC_FOOTER_FILETIME,
                                        IDC_LEFT_MARGIN,
                                        IDC_RIGHT_MARGIN,
                                        IDC_TOP_MARGIN,
                                        IDC_BOTTOM_MARGIN,
                                        IDC_PAGESETUP_HELP,
                                        IDCANCEL,
                                        IDOK,
                                        IDC_HEADER_FONT,
                                        IDC_FOOTER_FONT,
                                        IDC_HEADER};
    EXPECT_EQ(order, expected);
}

// The five picture buttons take the size of their pictures.
TEST_F(PageSetupDlgTest, thePictureButtonsAreSizedToTheirBitmaps) {
    Start("/NO");
    // The expected sizes are measured from the bitmaps, so a picture can be replaced by one of
    // another size without changing this test. Both font buttons share one picture.
    const struct {
        UINT nID;
        UINT nBitmap;
    } buttons[] = {{IDOK, IDB_OK},
                   {IDCANCEL, IDB_CANCEL},
                   {IDC_PAGESETUP_HELP, IDB_HELP},
                   {IDC_HEADER_FONT, IDB_FONT},
                   {IDC_FOOTER_FONT, IDB_FONT}};
    PageSetup([&](CDialog* pDlg) {
        for (const auto& button : buttons) {
            CBitmap bitmap;
            ASSERT_TRUE(bitmap.LoadBitmap(button.nBitmap));
            BITMAP bm{};
            bitmap.GetBitmap(&bm);
            const QWidget* pWidget = pDlg->GetDlgItem(button.nID)->GetWidget();
            EXPECT_EQ(pWidget->width(), bm.bmWidth) << button.nID;
            EXPECT_EQ(pWidget->height(), bm.bmHeight) << button.nID;
        }
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
}

TEST_F(PageSetupDlgTest, okStoresTheValuesWithTheirHundredthsAndExitWritesThem) {
    Start("/NO");
    PageSetup([](CDialog* pDlg) {
        CDialogUser::Type(pDlg, IDC_HEADER, "Printed %x");
        CDialogUser::Click(pDlg, IDC_FOOTER_SYSTEMTIME);
        // Blanks around a number are accepted, and so is a plain "0" below.
        CDialogUser::Type(pDlg, IDC_TOP_MARGIN, " 2 ");
        CDialogUser::Type(pDlg, IDC_LEFT_MARGIN, "0");
        CDialogUser::Click(pDlg, IDOK);
    });
    EXPECT_TRUE(m_script->GetMessages().empty());
    EXPECT_EQ(g_dlgPageSetup.m_strHeader, "Printed %x");
    EXPECT_EQ(g_dlgPageSetup.m_nFooterTime, 1);
    EXPECT_EQ(g_dlgPageSetup.m_nHeaderTime, 0);
    EXPECT_EQ(g_dlgPageSetup.m_dTopMargin, 2.0);
    // The hundredths are the inches times 2540, here 2 * 2540 = 5080.
    EXPECT_EQ(g_dlgPageSetup.m_nTopMargin, 5080);
    EXPECT_EQ(g_dlgPageSetup.m_dLeftMargin, 0.0);
    EXPECT_EQ(g_dlgPageSetup.m_nLeftMargin, 0);
    Exit();
    EXPECT_EQ(ProfileValue("PageSetup", "Header"), "Printed %x");
    EXPECT_EQ(ProfileValue("PageSetup", "FooterTime"), "1");
    EXPECT_EQ(ProfileValue("PageSetup", "Top Margin"), "2.");
    EXPECT_EQ(ProfileValue("PageSetup", "Left Margin"), "0.");
    // The bottom margin was not touched, so OK and Exit leave its key out of the file.
    EXPECT_EQ(ProfileValue("PageSetup", "Bottom Margin"), "(none)");
}

struct RefusedCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* pszName;
    const char* pszTyped;
};

class RefusedMarginTest : public PageSetupDlgTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

// A refused number is said once; the dialog stays open with that field
// focused and its text selected, so that typing replaces it.
TEST_P(RefusedMarginTest, isReportedWithTheFocusOnItsField) {
    Start("/NO");
    m_script->AnswerMessageBox(IDOK);
    bool bStillOpen = false;
    UINT nFocus = 0;
    bool bSelected = false;
    // This step runs first and has its OK refused. The step given to PageSetup then finds the same
    // dialog still open and records its state.
    m_script->ActInDialog([](CDialog* pDlg) {
        CDialogUser::Type(pDlg, IDC_RIGHT_MARGIN, GetParam().pszTyped);
        CDialogUser::Click(pDlg, IDOK);
    });
    PageSetup([&](CDialog* pDlg) {
        bStillOpen = pDlg->IsModalRunning();
        nFocus = FocusId();
        // Taken inside the step, because the focus and the selection are gone once the dialog has
        // closed.
        bSelected = AllSelected(pDlg, IDC_RIGHT_MARGIN);
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    // Comparing the whole list checks both the wording and that the message came only once.
    EXPECT_EQ(m_script->GetMessages(), std::vector<CString>{"Please enter a number."});
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(nFocus, IDC_RIGHT_MARGIN);
    EXPECT_TRUE(bSelected);
    EXPECT_EQ(g_dlgPageSetup.m_dRightMargin, 0.5);
}

// ".0" and "-0" are refused although their value is zero and "0" is accepted: unlike "0", neither
// begins with a digit. "1.5 in" and "1 2" begin with a number but have more text after it.
INSTANTIATE_TEST_SUITE_P(NotNumbers, RefusedMarginTest,
                         ::testing::Values(RefusedCase{"empty", ""}, RefusedCase{"letters", "abc"},
                                           RefusedCase{"zeroWithoutDigit", ".0"},
                                           RefusedCase{"minusZero", "-0"},
                                           RefusedCase{"unit", "1.5 in"},
                                           RefusedCase{"twoNumbers", "1 2"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The bottom margin is exchanged first, so it is the one reported.
TEST_F(PageSetupDlgTest, anEmptyBottomAndABadLeftMarginAreReportedOnceAtTheBottom) {
    Start("/NO");
    m_script->AnswerMessageBox(IDOK);
    UINT nFocus = 0;
    m_script->ActInDialog([](CDialog* pDlg) {
        // Typed first and still not the one reported, as the order of the exchange decides and not
        // the order of typing.
        CDialogUser::Type(pDlg, IDC_LEFT_MARGIN, "x");
        CDialogUser::Type(pDlg, IDC_BOTTOM_MARGIN, "");
        CDialogUser::Click(pDlg, IDOK);
    });
    PageSetup([&](CDialog* pDlg) {
        nFocus = FocusId();
        CDialogUser::Click(pDlg, IDCANCEL);
    });
    // The exchange stops at the first refused field, so the left margin gets no message of its
    // own.
    EXPECT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(nFocus, IDC_BOTTOM_MARGIN);
}

// Values exchanged before the refused field are stored and stay after
// Cancel; the hundredths change only when every value was taken.
TEST_F(PageSetupDlgTest, valuesBeforeARefusedMarginSurviveCancel) {
    Start("/NO");
    m_script->AnswerMessageBox(IDOK);
    m_script->ActInDialog([](CDialog* pDlg) {
        CDialogUser::Type(pDlg, IDC_HEADER, "Changed &f");
        CDialogUser::Type(pDlg, IDC_BOTTOM_MARGIN, "3");
        // The refusal happens here: the header and the bottom margin have already been taken, the
        // top margin has not been reached.
        CDialogUser::Type(pDlg, IDC_LEFT_MARGIN, "L");
        CDialogUser::Type(pDlg, IDC_TOP_MARGIN, "2");
        CDialogUser::Click(pDlg, IDOK);
    });
    PageSetup([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDCANCEL); });
    EXPECT_EQ(g_dlgPageSetup.m_strHeader, "Changed &f");
    EXPECT_EQ(g_dlgPageSetup.m_dBottomMargin, 3.0);
    // Still the hundredths of the old 1 inch beside a margin of 3.0 inches, which would make 7620.
    // The two stay apart after a refused OK.
    EXPECT_EQ(g_dlgPageSetup.m_nBottomMargin, 2540);
    // The 2 typed for the top margin was never exchanged, so the old value stands.
    EXPECT_EQ(g_dlgPageSetup.m_dTopMargin, 1.0);
    Exit();
    // Exit saves what the settings object holds, whether it came there by an accepted OK or by a
    // refused one.
    EXPECT_EQ(ProfileValue("PageSetup", "Header"), "Changed &f");
}

TEST_F(PageSetupDlgTest, aTimeSourceThatIsNoButtonSelectsNeitherAndOkStoresMinusOne) {
    // Written before the editor starts, so that it is there when the settings are loaded.
    WriteFile(ProfilePath(), "[PageSetup]\r\nHeaderTime=3\r\n");
    Start("/NO");
    PageSetup([](CDialog* pDlg) {
        EXPECT_FALSE(Checked(pDlg, IDC_HEADER_FILETIME));
        EXPECT_FALSE(Checked(pDlg, IDC_HEADER_SYSTEMTIME));
        EXPECT_TRUE(Checked(pDlg, IDC_FOOTER_FILETIME));
        CDialogUser::Click(pDlg, IDOK);
    });
    // With neither button checked the exchange yields -1, which replaces the 3 from the profile
    // even though the user changed nothing.
    EXPECT_EQ(g_dlgPageSetup.m_nHeaderTime, -1);
    Exit();
    EXPECT_EQ(ProfileValue("PageSetup", "HeaderTime"), "-1");
}

// The font dialog works in screen pixels; the record keeps the printer's.
TEST_F(PageSetupDlgTest, aHeaderFontIsKeptInThePrintersUnitsAndSurvivesCancel) {
    Start("/NO");
    Choose300DpiPrinter();
    CFontDialogScript fonts;
    fonts.AnswerFont(Font(-16, "Liberation Serif"));
    // Cancelling the second font dialog must leave the font from the first one as it was.
    fonts.AnswerCancel();
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDC_HEADER_FONT); });
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDC_HEADER_FONT); });
    PageSetup([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDCANCEL); });

    ASSERT_EQ(fonts.GetShown().size(), 2u);
    // The flags ask for the printer's fonts and say that a starting font record is supplied, even
    // on the first opening, when that record is still empty.
    EXPECT_EQ(fonts.GetShown()[0].dwFlags, DWORD{CF_INITTOLOGFONTSTRUCT | CF_PRINTERFONTS});
    EXPECT_EQ(fonts.GetShown()[0].nPrinterDpiY, 300);
    EXPECT_EQ(fonts.GetShown()[0].lfInitial.lfHeight, 0);
    // The second opening starts from the chosen font, back in screen pixels.
    EXPECT_TRUE(fonts.GetShown()[1].bInitial);
    EXPECT_EQ(fonts.GetShown()[1].lfInitial.lfHeight, -16);

    // Converted by the ratio of the resolutions: 16 * 300 / 96 = 50 for a screen of 96 dots per
    // inch. The way back, 50 * 96 / 300, gives the 16 seen at the second opening.
    EXPECT_EQ(g_dlgPageSetup.m_lfHeader.lfHeight, -50);
    EXPECT_STREQ(g_dlgPageSetup.m_lfHeader.lfFaceName, "Liberation Serif");
    // The font is kept as soon as the font dialog is accepted, so cancelling Page Setup afterwards
    // does not take it back.
    EXPECT_NE(g_dlgPageSetup.m_fontHeader.GetSafeHandle(), nullptr);
    EXPECT_EQ(g_dlgPageSetup.m_lfFooter.lfHeight, 0);
    EXPECT_EQ(g_dlgPageSetup.m_fontFooter.GetSafeHandle(), nullptr);
    Exit();
    EXPECT_EQ(ProfileValue("Header Font", "Height"), "-50");
    // The footer's record was left alone, so none of it is written.
    EXPECT_EQ(ProfileValue("Footer Font", "Height"), "(none)");
}

TEST_F(PageSetupDlgTest, aStoredFontRecordBecomesTheFontWhenTheDialogOpens) {
    WriteFile(ProfilePath(), "[Footer Font]\r\nHeight=-40\r\nWeight=700\r\nFaceName=Arial\r\n");
    Start("/NO");
    // Loading the settings fills only the record; the font object is made when the dialog opens,
    // and stays after Cancel.
    EXPECT_EQ(g_dlgPageSetup.m_fontFooter.GetSafeHandle(), nullptr);
    PageSetup([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDCANCEL); });
    LOGFONT lf;
    // Must succeed before the fields are read, as the record is not initialised here.
    ASSERT_TRUE(g_dlgPageSetup.m_fontFooter.GetLogFont(&lf));
    // Stored heights are already in the printer's units, so the font is made from them without
    // conversion.
    EXPECT_EQ(lf.lfHeight, -40);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(g_dlgPageSetup.m_fontHeader.GetSafeHandle(), nullptr);
}

// The printer's name is put into the environment before the editor starts, and it also serves as
// the last part of the test's name.
struct PrinterFailure {
    const char* pszPrinter;
    const char* pszMessage;
};

class FontButtonFailureTest : public PageSetupDlgTest,
                              public ::testing::WithParamInterface<PrinterFailure> {};

TEST_P(FontButtonFailureTest, isReportedAndChangesNothing) {
    ::setenv("VELLUM_PRINTER", GetParam().pszPrinter, 1);
    Start("/NO");
    CFontDialogScript fonts;
    m_script->AnswerMessageBox(IDOK);
    bool bStillOpen = false;
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDC_FOOTER_FONT); });
    PageSetup([&](CDialog* pDlg) {
        bStillOpen = pDlg->IsModalRunning();
        CDialogUser::Click(pDlg, IDCANCEL);
    });
    EXPECT_EQ(m_script->GetMessages(), std::vector<CString>{GetParam().pszMessage});
    EXPECT_TRUE(bStillOpen);
    // No font dialog may open: the printer is asked first, because its resolution is needed to
    // convert the heights.
    EXPECT_TRUE(fonts.GetShown().empty());
    EXPECT_EQ(g_dlgPageSetup.m_lfFooter.lfHeight, 0);
    EXPECT_EQ(g_dlgPageSetup.m_fontFooter.GetSafeHandle(), nullptr);
}

// "none" fails at the first step, finding the default printer. "broken" gets past it and fails at
// the next, opening a device context.
INSTANTIATE_TEST_SUITE_P(
    Printers, FontButtonFailureTest,
    ::testing::Values(PrinterFailure{"none", "Cannot get printer device defaults."},
                      PrinterFailure{"broken", "Cannot get printer device context."}),
    [](const auto& info) { return std::string(info.param.pszPrinter); });

TEST_F(PageSetupDlgTest, helpOpensTopic102AndLeavesTheDialogOpen) {
    FakeHelpViewer viewer(m_root + "/run");
    Start("/NO");
    bool bStillOpen = false;
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDC_PAGESETUP_HELP); });
    PageSetup([&](CDialog* pDlg) {
        // Read in a second step after the click on Help, so it shows that the click did not end
        // the dialog.
        bStillOpen = pDlg->IsModalRunning();
        CDialogUser::Click(pDlg, IDCANCEL);
    });
    EXPECT_TRUE(bStillOpen);
    const std::vector<HelpRequest> requests = viewer.Requests();
    // Stops the test when the count is wrong, so that the element read below exists.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::context);
    EXPECT_EQ(requests[0].data, 102u);
    EXPECT_EQ(requests[0].helpFile, "vellum.hlp");
}

} // namespace
