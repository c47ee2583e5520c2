// Set Tab Stops: the interval in characters, applied to the active view,
// kept as the default for later views and saved at exit.

#include "tests/app/AppTest.h"

#include "docview/PadView.h"
#include "resources/ResourceIds.h"

#include "platform/edit/EditControl.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/DialogUser.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"

#include <string>

namespace {

// The dialog counts in characters while the edit control counts in units, four to a character: the
// default of 32 units is shown as 8, and typing 4 gives 16. SetTabStops queues a step and sends
// the menu command, and the step works the dialog while it is open. The tests then compare the
// view's control, the default in CPadView and the profile, which is read after Exit.
class TabStopsTest : public AppTest {
protected:
    // Needs an active document window, and one whose view is a CPadView, as neither is checked
    // here.
    CPadView* ActiveView() const {
        return static_cast<CPadView*>(MainFrame()->MDIGetActive()->GetActiveView());
    }
    static EditControl* Control(CPadView* pView) { return pView->GetEditCtrl().GetControl(); }

    // Runs the command on the active view; the step acts in its dialog.
    void SetTabStops(CDialogScript::Step step) {
        // The step has to be queued first: SendMessage comes back after the dialog has closed, so
        // a step queued later would find no dialog. For the same reason each step must end by
        // closing it.
        m_script->ActInDialog(std::move(step));
        MainFrame()->SendMessage(WM_COMMAND, ID_VIEW_TABSTOPS, 0);
    }
    void SetTabStopsTo(const char* pszTyped) {
        SetTabStops([pszTyped](CDialog* pDlg) {
            CDialogUser::Type(pDlg, IDC_TABSTOPS, pszTyped);
            CDialogUser::Click(pDlg, IDOK);
        });
    }
    static CString Shown(CDialog* pDlg) {
        CString strText;
        pDlg->GetDlgItemText(IDC_TABSTOPS, strText);
        return strText;
    }
};

TEST_F(TabStopsTest, opensShowingEightAndOkWithoutChangeWritesNothing) {
    Start("");
    CString strShown;
    SetTabStops([&](CDialog* pDlg) {
        strShown = Shown(pDlg);
        CDialogUser::Click(pDlg, IDOK);
    });
    EXPECT_EQ(strShown, "8");
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 32);
    Exit();
    // The default is absent from the profile, not written as 32: OK on an unchanged value leaves
    // no trace.
    EXPECT_EQ(ReadFile(ProfilePath()).find("TabStops"), std::string::npos);
}

TEST_F(TabStopsTest, fourCharactersGiveSixteenUnitsHereLaterAndInTheProfile) {
    Start("");
    CPadView* pView = ActiveView();
    // The width in pixels depends on the font, so the test compares with a measured value rather
    // than a fixed number.
    int nPixelsBefore = Control(pView)->GetTabStopPixels();
    SetTabStopsTo("4");
    EXPECT_EQ(Control(pView)->GetTabStops(), 16);
    // The tabs on the screen really move: the stop is half as wide.
    EXPECT_LT(Control(pView)->GetTabStopPixels(), nPixelsBefore);
    // Halving may round: if 57 pixels become 28, doubling gives 56, which is off by one.
    EXPECT_NEAR(Control(pView)->GetTabStopPixels() * 2, nPixelsBefore, 1);

    m_app->m_pTextTemplate->OpenDocumentFile(nullptr);
    ProcessEvents();
    // Makes sure that the check below looks at the new document's view and not at the one whose
    // tabs were just set.
    ASSERT_NE(ActiveView(), pView);
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 16);
    Exit();
    EXPECT_NE(ReadFile(ProfilePath()).find("TabStops=16"), std::string::npos);
}

TEST_F(TabStopsTest, otherOpenWindowsKeepTheirTabs) {
    Start("");
    CPadView* pFirst = ActiveView();
    m_app->m_pIniTemplate->OpenDocumentFile(nullptr);
    ProcessEvents();
    ASSERT_NE(ActiveView(), pFirst);
    // Goes to the second window, which is now active: 2 characters make 8 units there, while the
    // first keeps its 32.
    SetTabStopsTo("2");
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 8);
    EXPECT_EQ(Control(pFirst)->GetTabStops(), 32);
}

TEST_F(TabStopsTest, profileValueIsShownDividedByFourAndOkSetsItsMultiple) {
    // 30 is deliberately no multiple of four. The view uses it as it is, the dialog shows 30 / 4 =
    // 7, and OK stores 7 * 4 = 28, so confirming without typing still changes the value.
    WriteFile(ProfilePath(), "[Settings]\r\nTabStops=30\r\n");
    Start("");
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 30);
    CString strShown;
    SetTabStops([&](CDialog* pDlg) {
        strShown = Shown(pDlg);
        CDialogUser::PressKey(pDlg, VK_RETURN);
    });
    EXPECT_EQ(strShown, "7");
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 28);
}

struct RefusedCase {
    const char* pszTyped;
    const char* pszMessage;
};

// Each refused value keeps the dialog open with the focus on the field;
// cancelling then changes nothing.
TEST_F(TabStopsTest, refusedValuesShowTheirMessageAndChangeNothing) {
    // 0 and 17 lie just outside the range and get the range message. -3 and 70000 are refused as
    // not being integers at all, with the same message as text, an empty field or trailing
    // letters.
    const RefusedCase cases[] = {
        {"0", "Please enter an integer between 1 and 16."},
        {"17", "Please enter an integer between 1 and 16."},
        {"abc", "Please enter an integer."},
        {"", "Please enter an integer."},
        {"5x", "Please enter an integer."},
        {"-3", "Please enter an integer."},
        {"70000", "Please enter an integer."},
    };
    Start("");
    std::vector<UINT> focus;
    // All the rows go through one dialog, so each row also shows that the refusal before it left
    // the dialog usable.
    SetTabStops([&](CDialog* pDlg) {
        for (const RefusedCase& c : cases) {
            // Each refused OK brings up one message box, so one answer is queued for each row
            // before the click.
            m_script->AnswerMessageBox(IDOK);
            CDialogUser::Type(pDlg, IDC_TABSTOPS, c.pszTyped);
            CDialogUser::Click(pDlg, IDOK);
            EXPECT_TRUE(pDlg->IsModalRunning()) << c.pszTyped;
            CWnd* pFocus = CWnd::GetFocus();
            // 0 stands for no focus, which keeps one entry per row so that focus[i] belongs to
            // cases[i].
            focus.push_back(pFocus ? pFocus->GetDlgCtrlID() : 0);
        }
        CDialogUser::Click(pDlg, IDCANCEL);
    });
    std::vector<CString> messages = m_script->GetMessages();
    // The counts must agree before the loop uses one index for the messages, the cases and the
    // focus list.
    ASSERT_EQ(messages.size(), std::size(cases));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i], cases[i].pszMessage) << cases[i].pszTyped;
        EXPECT_EQ(focus[i], IDC_TABSTOPS) << cases[i].pszTyped;
    }
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 32);
    // The default for later views is checked too, as it is kept apart from the active view's own
    // setting.
    EXPECT_EQ(CPadView::m_nDefaultTabStops, 32);
}

TEST_F(TabStopsTest, blanksAroundTheNumberAreAccepted) {
    Start("");
    SetTabStopsTo(" 5 ");
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 20);
}

TEST_F(TabStopsTest, dialogIsTheTemplatesWithPictureButtonsOverTheMainWindow) {
    Start("");
    SetTabStops([this](CDialog* pDlg) {
        CString strCaption;
        pDlg->GetWindowText(strCaption);
        EXPECT_EQ(strCaption, "Set Tab Stops");
        CRect rcOK, rcCancel;
        pDlg->GetDlgItem(IDOK)->GetWindowRect(&rcOK);
        pDlg->GetDlgItem(IDCANCEL)->GetWindowRect(&rcCancel);
        EXPECT_EQ(rcOK.Width(), 41);
        EXPECT_EQ(rcOK.Height(), 41);
        EXPECT_EQ(rcCancel.Width(), 41);
        CRect rcDlg, rcMain;
        pDlg->GetWindowRect(&rcDlg);
        MainFrame()->GetWindowRect(&rcMain);
        // The sum of two opposite edges is twice the centre, so a tolerance of 2 allows the
        // centres to differ by one pixel.
        EXPECT_NEAR(rcDlg.left + rcDlg.right, rcMain.left + rcMain.right, 2);
        EXPECT_NEAR(rcDlg.top + rcDlg.bottom, rcMain.top + rcMain.bottom, 2);
        CDialogUser::PressKey(pDlg, VK_ESCAPE);
    });
    EXPECT_EQ(Control(ActiveView())->GetTabStops(), 32);
}

} // namespace
