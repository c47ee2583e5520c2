// File New: the type chosen with a picture button; Cancel, Escape and the
// close box create nothing.

#include "tests/app/AppTest.h"
#include "tests/app/FakeHelpViewer.h"

#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/DialogUser.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIFrameWnd.h"

#include <string>

namespace {

// Drives the New dialog through steps queued in a script. The dialog is modal, so the command does
// not return until it closes, and the step that acts in it must be queued before the command is
// sent. FileNew() does both and then lets pending events run; FileNewClicking() is the short form
// for one button. The tests then look at the open documents, their templates and the active menu.
class NewFileTest : public AppTest {
protected:
    // File New as the menu gives it; the step acts in the New dialog.
    void FileNew(CDialogScript::Step step) {
        m_script->ActInDialog(std::move(step));
        MainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
        ProcessEvents();
    }
    void FileNewClicking(UINT nID) {
        FileNew([nID](CDialog* pDlg) { CDialogUser::Click(pDlg, nID); });
    }
};

TEST_F(NewFileTest, typeButtonsNumberTheUntitledDocumentsOfEachType) {
    Start("/NO");
    FileNewClicking(IDC_NEW_BATCH);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Untitled1");
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pBatchTemplate);
    EXPECT_EQ(ActiveMenu(), IDR_BATCHTYPE);

    // Untitled numbers are counted for each type apart: the first text document is Untitled1
    // although a batch document already has that title.
    FileNewClicking(IDC_NEW_TEXT);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Untitled1");
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pTextTemplate);
    EXPECT_EQ(ActiveMenu(), IDR_TEXTTYPE);

    // The batch count goes on from its own last number, whatever was created in between.
    FileNewClicking(IDC_NEW_BATCH);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "Untitled2");
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pBatchTemplate);

    FileNewClicking(IDC_NEW_INI);
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pIniTemplate);
    EXPECT_EQ(ActiveMenu(), IDR_INITYPE);
    EXPECT_EQ(OpenDocuments().size(), 4u);
}

// One way to leave the dialog. act is a plain function pointer, so only lambdas that capture
// nothing can be given here.
struct DismissCase {
    const char* pszName;
    void (*act)(CDialog* pDlg);
};

class NewFileDismissTest : public NewFileTest, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(NewFileDismissTest, createsNoDocument) {
    Start("/NO");
    FileNew(GetParam().act);
    EXPECT_TRUE(OpenDocuments().empty());
    // With no document open the main frame's own menu shows, so a document window left behind
    // would be noticed here too.
    EXPECT_EQ(ActiveMenu(), IDR_MAINFRAME);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NewFileDismissTest,
    ::testing::Values(DismissCase{"Cancel", [](CDialog* p) { CDialogUser::Click(p, IDCANCEL); }},
                      DismissCase{"Escape",
                                  [](CDialog* p) { CDialogUser::PressKey(p, VK_ESCAPE); }},
                      DismissCase{"CloseBox", [](CDialog* p) { CDialogUser::Close(p); }}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(NewFileTest, opensWithCancelFocusedAndButtonsSizedToTheirPictures) {
    Start("/NO");
    // The checks run inside the step, because the dialog's windows exist only while it is open.
    FileNew([](CDialog* pDlg) {
        CWnd* pFocus = CWnd::GetFocus();
        // No focus at all counts as id 0, which fails the comparison without using a null pointer.
        EXPECT_EQ(pFocus ? pFocus->GetDlgCtrlID() : 0, IDCANCEL);
        CString strCaption;
        pDlg->GetWindowText(strCaption);
        EXPECT_EQ(strCaption, "New");
        // The buttons are square; the three type buttons are one pixel larger than Cancel and
        // Help.
        const struct {
            UINT nID;
            int nSize;
        } buttons[] = {{IDC_NEW_TEXT, 42},
                       {IDC_NEW_INI, 42},
                       {IDC_NEW_BATCH, 42},
                       {IDCANCEL, 41},
                       {IDC_NEW_HELP, 41}};
        for (const auto& button : buttons) {
            CRect rc;
            pDlg->GetDlgItem(button.nID)->GetWindowRect(&rc);
            EXPECT_EQ(rc.Width(), button.nSize) << button.nID;
            EXPECT_EQ(rc.Height(), button.nSize) << button.nID;
        }
        // Enter on an owner-drawn button is the default command; with no
        // OK button it only ends the dialog.
        CDialogUser::PressKey(pDlg, VK_RETURN);
    });
    EXPECT_TRUE(OpenDocuments().empty());
}

TEST_F(NewFileTest, helpOpensTopic105AndLeavesTheDialogOpen) {
    // Made before the start, so that it is in place when Help is clicked.
    FakeHelpViewer viewer(m_root + "/run");
    Start("/NO");
    BOOL bOpenAfterHelp = FALSE;
    // Steps run in the order they are queued. This one clicks Help, and the one FileNew() adds
    // then acts in the same dialog, which must still be open.
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDC_NEW_HELP); });
    FileNew([&](CDialog* pDlg) {
        // Noted before the next click, since choosing a type ends the dialog.
        bOpenAfterHelp = pDlg->IsModalRunning();
        CDialogUser::Click(pDlg, IDC_NEW_TEXT);
    });
    EXPECT_TRUE(bOpenAfterHelp);
    EXPECT_EQ(OpenDocuments().size(), 1u);
    std::vector<HelpRequest> requests = viewer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::context);
    EXPECT_EQ(requests[0].data, 105u);
    EXPECT_EQ(requests[0].helpFile, "vellum.hlp");
    EXPECT_EQ(requests[0].owner, reinterpret_cast<std::uintptr_t>(MainFrame()->GetSafeHwnd()));
}

TEST_F(NewFileTest, newOptionRunsTheDialog) {
    // Queued before the start, because this option opens the dialog while the program is still
    // starting.
    m_script->ActInDialog([](CDialog* pDlg) { CDialogUser::Click(pDlg, IDC_NEW_INI); });
    Start("/N");
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(ActiveDocument()->GetDocTemplate(), m_app->m_pIniTemplate);
}

} // namespace
