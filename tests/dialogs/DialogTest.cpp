// Dialogs from templates: placement in dialog units, focus, keys, the
// modal loop and the data exchange, as a user meets them.

#include "DialogFixture.h"

#include "platform/framework/DialogUser.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/system/MulDiv.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Returns null for an ID the dialog has no control for. The tests dereference the result at once,
// so they pass only IDs of controls they know to be in the template.
QWidget* ControlWidget(CDialog* pDlg, UINT nID) {
    CWnd* pControl = pDlg->GetDlgItem(nID);
    return pControl ? pControl->GetWidget() : nullptr;
}

// Gives 0 when nothing has the focus. The controls compared here have IDs other than 0, so a lost
// focus shows up as a failed comparison.
UINT FocusId() {
    CWnd* pFocus = CWnd::GetFocus();
    return pFocus ? pFocus->GetDlgCtrlID() : 0;
}

TEST_F(DialogTest, controlsArePlacedInDialogUnitsOfTheTemplateFont) {
    CNumberDlg dlg;
    // The action is queued before DoModal, which does not return until the dialog ends. The checks
    // therefore run inside the modal loop, and the action has to close the dialog itself.
    m_script->ActInDialog([](CDialog* pDlg) {
        QFont font = pDlg->GetWidget()->font();
        QString family = QFontInfo(font).family();
        EXPECT_TRUE(family == "Liberation Sans" || family == "DejaVu Sans") << family.toStdString();
        // 8 * 96 / 72 is 10.67, which rounds to 11.
        EXPECT_EQ(font.pixelSize(), 11); // 8 points at 96 pixels per inch
        QFontMetrics metrics(font);
        // Average letter width, rounded to the nearest pixel. Dividing the width of the 52 letters
        // by 26 gives twice the average; adding 1 before halving rounds it. A width of 340 gives
        // 13, then 14 / 2 = 7, for a true average of 6.54.
        int nAverage =
            (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
                 26 +
             1) /
            2;
        // The character height with its ascent and descent rounded up, as the
        // system's metrics of a scalable face were (13 for 8-point text).
        const QFontMetricsF exact(font);
        // The two parts are rounded up separately, because rounding the sum can lose a pixel: 9.4
        // and 2.4 give 10 + 3 = 13, while their sum of 11.8 would give 12.
        const int nHeight =
            static_cast<int>(std::ceil(exact.ascent()) + std::ceil(exact.descent()));
        QRect edit = ControlWidget(pDlg, IDC_NUMBER)->geometry();
        // Four horizontal units make one average letter width, so with an average of 6 pixels 40
        // units are 60 pixels.
        EXPECT_EQ(edit.x(), 40 * nAverage / 4);
        EXPECT_EQ(edit.width(), 40 * nAverage / 4);
        // Eight vertical units make one character height, and MulDiv rounds to nearest. With a
        // height of 13, 4 units are 6.5 and become 7, where plain integer division would give 6.
        EXPECT_EQ(edit.y(), MulDiv(4, nHeight, 8));
        EXPECT_EQ(edit.height(), MulDiv(12, nHeight, 8));
        // The template's size is the client area.
        EXPECT_EQ(pDlg->GetWidget()->width(), 140 * nAverage / 4);
        EXPECT_EQ(pDlg->GetWidget()->height(), MulDiv(56, nHeight, 8));
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, opensWithTheMembersLoadedAndTheFirstTabStopFocused) {
    CNumberDlg dlg;
    // Differs from the member's default of 8, so the text found in the field must come from this
    // assignment.
    dlg.m_nValue = 7;
    m_script->ActInDialog([](CDialog* pDlg) {
        CString strText;
        pDlg->GetDlgItemText(IDC_NUMBER, strText);
        EXPECT_EQ(strText, "7");
        EXPECT_EQ(FocusId(), IDC_NUMBER);
        // The field's text is selected, so typing replaces it.
        EXPECT_TRUE(static_cast<QLineEdit*>(ControlWidget(pDlg, IDC_NUMBER))->hasSelectedText());
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The script keeps its record after the dialog has closed. at(0) throws if nothing was shown,
    // so an empty record fails the test instead of reading past the end.
    EXPECT_EQ(m_script->GetShown().at(0).strKind, "Dialog");
    EXPECT_EQ(m_script->GetShown().at(0).strText, "Number");
}

TEST_F(DialogTest, tabMovesThroughTheControlsInTemplateOrder) {
    CNumberDlg dlg;
    m_script->ActInDialog([](CDialog* pDlg) {
        std::vector<UINT> order;
        // The focus starts on the number field, and there are four tab stops. The fourth Tab
        // therefore checks the wrap from the last control back to the first.
        for (int i = 0; i < 4; ++i) {
            CDialogUser::PressKey(pDlg, VK_TAB);
            order.push_back(FocusId());
        }
        EXPECT_EQ(order, (std::vector<UINT>{IDOK, IDCANCEL, IDC_PICTURE, IDC_NUMBER}));
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    dlg.DoModal();
}

// One way to end the dialog and the result expected from it. act is a plain function pointer, so
// the lambdas in the table cannot capture anything.
struct EndCase {
    const char* pszName;
    void (*act)(CDialog* pDlg);
    int nResult;
};

class DialogEndTest : public DialogTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DialogEndTest, endsWithTheResultOfTheUsersAction) {
    CNumberDlg dlg;
    m_script->ActInDialog([act = GetParam().act](CDialog* pDlg) {
        // The typed 12 differs from the default 8, so the member's value afterwards tells whether
        // the field was saved (OK) or dropped (Cancel).
        CDialogUser::Type(pDlg, IDC_NUMBER, "12");
        act(pDlg);
    });
    EXPECT_EQ(dlg.DoModal(), GetParam().nResult);
    EXPECT_EQ(dlg.m_nValue, GetParam().nResult == IDOK ? 12 : 8);
    // The dialog object outlives its window: once DoModal returns, the members can still be read
    // but the handle is gone.
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DialogEndTest,
    ::testing::Values(
        EndCase{"ClickOK", [](CDialog* p) { CDialogUser::Click(p, IDOK); }, IDOK},
        EndCase{"EnterInTheField", [](CDialog* p) { CDialogUser::PressKey(p, VK_RETURN); }, IDOK},
        EndCase{"ClickCancel", [](CDialog* p) { CDialogUser::Click(p, IDCANCEL); }, IDCANCEL},
        EndCase{"Escape", [](CDialog* p) { CDialogUser::PressKey(p, VK_ESCAPE); }, IDCANCEL},
        EndCase{"CloseBox", [](CDialog* p) { CDialogUser::Close(p); }, IDCANCEL},
        EndCase{"EnterOnCancel",
                [](CDialog* p) {
                    // With the focus on Cancel, Enter presses that button instead of OK. Without
                    // this step the case would repeat EnterInTheField and end with IDOK.
                    p->GetDlgItem(IDCANCEL)->SetFocus();
                    CDialogUser::PressKey(p, VK_RETURN);
                },
                IDCANCEL}),
    [](const auto& info) { return std::string(info.param.pszName); });

// A text the number field refuses and the message the user gets for it.
struct RefusedCase {
    const char* pszName;
    const char* pszTyped;
    const char* pszMessage;
};

class DialogRefusedTest : public DialogTest, public ::testing::WithParamInterface<RefusedCase> {};

// The message, the focus on the field with its text selected, and the
// dialog still open for a second try.
TEST_P(DialogRefusedTest, refusedValueKeepsTheDialogOpenWithTheFieldFocused) {
    CNumberDlg dlg;
    // Queued before the dialog runs, because the click on OK opens the message box and needs an
    // answer there to go on.
    m_script->AnswerMessageBox(IDOK);
    m_script->ActInDialog([pszTyped = GetParam().pszTyped](CDialog* pDlg) {
        CDialogUser::Type(pDlg, IDC_NUMBER, pszTyped);
        // Moves the focus away from the field first. Otherwise the later focus check would pass
        // even if the refusal did not set the focus.
        pDlg->GetDlgItem(IDCANCEL)->SetFocus();
        CDialogUser::Click(pDlg, IDOK);
    });
    // Second action for the same dialog: the first ended with the refused OK, so this one finds
    // the dialog still open and finishes it with a valid value.
    m_script->ActInDialog([](CDialog* pDlg) {
        EXPECT_TRUE(pDlg->IsModalRunning());
        EXPECT_EQ(FocusId(), IDC_NUMBER);
        auto* pEdit = static_cast<QLineEdit*>(ControlWidget(pDlg, IDC_NUMBER));
        // Compares with the whole text instead of asking for a selection, since in the Empty case
        // there is nothing to select and both strings are empty.
        EXPECT_EQ(pEdit->selectedText(), pEdit->text());
        CDialogUser::Type(pDlg, IDC_NUMBER, "3");
        CDialogUser::Click(pDlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nValue, 3);
    // Exactly one message: the refused value brought it, and the second try with 3 passed without
    // another.
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0], GetParam().pszMessage);
}

// Reading the number comes before checking its range. 17 and 0 can be read and get the range
// message; -3 and 70000 already fail as numbers and get this one, as do letters and an empty
// field.
constexpr char kInteger[] = "Please enter an integer.";
constexpr char kRange[] = "Please enter an integer between 1 and 16.";

INSTANTIATE_TEST_SUITE_P(Values, DialogRefusedTest,
                         ::testing::Values(RefusedCase{"Zero", "0", kRange},
                                           RefusedCase{"Seventeen", "17", kRange},
                                           RefusedCase{"Letters", "abc", kInteger},
                                           RefusedCase{"Empty", "", kInteger},
                                           RefusedCase{"TrailingLetter", "5x", kInteger},
                                           RefusedCase{"Negative", "-3", kInteger},
                                           RefusedCase{"TooLarge", "70000", kInteger}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// An owner window of its own, placed on the screen where the test wants it.
class OwnerWindow {
public:
    // The window is created with an empty rectangle and then placed through its widget, so rect is
    // in Qt's screen coordinates and sets the area inside the frame.
    explicit OwnerWindow(QRect rect) {
        m_wnd.Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, RECT{}, nullptr, 0);
        m_wnd.GetWidget()->setGeometry(rect);
        m_wnd.GetWidget()->show();
    }
    // The window stays owned by this object, so the pointer must not be used after it. The tests
    // declare the owner before the dialog, which is therefore destroyed first.
    CWnd* Get() { return &m_wnd; }

private:
    CWnd m_wnd;
};

class OwnedNumberDlg : public CNumberDlg {
public:
    // CNumberDlg's constructor takes no owner, so the base member is set here, before DoModal
    // creates the window.
    explicit OwnedNumberDlg(CWnd* pOwner) { m_pParentWnd = pOwner; }
};

TEST_F(DialogTest, centresOverItsOwner) {
    OwnerWindow owner(QRect(100, 150, 500, 400));
    OwnedNumberDlg dlg(owner.Get());
    m_script->ActInDialog([&](CDialog* pDlg) {
        QRect rc = pDlg->GetWidget()->frameGeometry();
        QPoint center = owner.Get()->GetWidget()->frameGeometry().center();
        // QRect::center() rounds to whole pixels, for the dialog and for the owner, so their
        // centres may differ by one even when the placement is right.
        EXPECT_LE(std::abs(rc.center().x() - center.x()), 1);
        EXPECT_LE(std::abs(rc.center().y() - center.y()), 1);
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, centringMovesTheDialogBackInsideTheScreen) {
    QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The owner reaches 19 pixels past the right edge (-40 + 60 - 1) and 9 past the bottom (-30 +
    // 40 - 1). A dialog centred on it would hang over both edges.
    OwnerWindow owner(QRect(screen.right() - 40, screen.bottom() - 30, 60, 40));
    OwnedNumberDlg dlg(owner.Get());
    m_script->ActInDialog([&](CDialog* pDlg) {
        QRect rc = pDlg->GetWidget()->frameGeometry();
        EXPECT_TRUE(screen.contains(rc)) << rc.x() << "," << rc.y();
        // QRect's right() and bottom() are the last pixels inside. Equality means the dialog was
        // moved just as far as needed and no further.
        EXPECT_EQ(rc.right(), screen.right());
        EXPECT_EQ(rc.bottom(), screen.bottom());
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, radioGroupsLoadAndSaveThePositionOfTheirSelectedButton) {
    CMarginDlg dlg;
    // Positions count from 0 within a group, so 1 is the second header button. The footer group
    // has positions 0 and 1, which puts 3 outside it.
    dlg.m_nHeaderTime = 1;
    dlg.m_nFooterTime = 3;
    m_script->ActInDialog([](CDialog* pDlg) {
        auto checked = [pDlg](UINT nID) {
            // The cast is unchecked and relies on nID naming a button of this dialog.
            return static_cast<CButton*>(pDlg->GetDlgItem(nID))->GetCheck();
        };
        EXPECT_EQ(checked(IDC_HEADER_FILE), BST_UNCHECKED);
        EXPECT_EQ(checked(IDC_HEADER_SYSTEM), BST_CHECKED);
        // A value outside the group selects none of its buttons.
        EXPECT_EQ(checked(IDC_FOOTER_FILE), BST_UNCHECKED);
        EXPECT_EQ(checked(IDC_FOOTER_SYSTEM), BST_UNCHECKED);
        CDialogUser::Click(pDlg, IDC_HEADER_FILE);
        // The groups are separate: the footer stays without a selection.
        EXPECT_EQ(checked(IDC_HEADER_SYSTEM), BST_UNCHECKED);
        EXPECT_EQ(checked(IDC_FOOTER_SYSTEM), BST_UNCHECKED);
        CDialogUser::Click(pDlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nHeaderTime, 0);
    // A group without a selection is saved as -1; the 3 it was loaded from is not kept.
    EXPECT_EQ(dlg.m_nFooterTime, -1);
}

// Values exchanged before the refused one are stored; the dialog stays open.
TEST_F(DialogTest, refusedNumberKeepsTheValuesExchangedBeforeIt) {
    CMarginDlg dlg;
    m_script->AnswerMessageBox(IDOK);
    m_script->ActInDialog([](CDialog* pDlg) {
        CString strShown;
        pDlg->GetDlgItemText(IDC_MARGIN, strShown);
        EXPECT_EQ(strShown, "0.5");
        // Gives the footer a new value that has to reach its member even though the margin is
        // refused later in the same exchange.
        CDialogUser::Click(pDlg, IDC_FOOTER_SYSTEM);
        CDialogUser::Type(pDlg, IDC_MARGIN, ".0");
        CDialogUser::Click(pDlg, IDOK);
        // The message box was opened and answered within the click, so the state after the refusal
        // can be checked in the same action.
        EXPECT_TRUE(pDlg->IsModalRunning());
        EXPECT_EQ(FocusId(), IDC_MARGIN);
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Cancel does not undo the exchange that OK began: the footer was stored before the margin was
    // refused and stays 1, while the margin keeps its old value.
    EXPECT_EQ(dlg.m_nFooterTime, 1);
    EXPECT_EQ(dlg.m_dMargin, 0.5);
    ASSERT_EQ(m_script->GetMessages().size(), 1u);
    EXPECT_EQ(m_script->GetMessages()[0], "Please enter a number.");
}

TEST_F(DialogTest, iconTakesItsPictureSizeAndTheBlackFrameIsARule) {
    CDialog dlg(IDD_PICTURE);
    m_script->ActInDialog([](CDialog* pDlg) {
        QWidget* pIcon = ControlWidget(pDlg, IDC_ICON);
        EXPECT_EQ(pIcon->size(), QSize(32, 32));
        // Draws the dialog into an image. Its coordinates are those of the dialog's widget, so the
        // icon's geometry and the mapped rule can be used as they are.
        QImage picture = pDlg->GetWidget()->grab().toImage();
        QPoint iconAt = pIcon->geometry().center();
        EXPECT_EQ(picture.pixel(iconAt), qRgb(255, 0, 0));
        // In dialog units; MapDialogRect turns it into pixels in place. With a character height of
        // 13, the top of 30 units becomes pixel 49.
        RECT rule{0, 30, 60, 31};
        pDlg->MapDialogRect(&rule);
        EXPECT_EQ(picture.pixel(rule.left + 5, rule.top), qRgb(0, 0, 0));
        // Two pixels higher the background must show, so that a large black area does not pass for
        // a thin rule.
        EXPECT_NE(picture.pixel(rule.left + 5, rule.top - 2), qRgb(0, 0, 0));
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, missingTemplateFailsWithoutShowingAnything) {
    CDialog dlg(12345);
    // A dialog that cannot be created returns -1, which differs from both IDOK and IDCANCEL. No
    // action is queued, as none would get to run.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_TRUE(m_script->GetShown().empty());
}

} // namespace
