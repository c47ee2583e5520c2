// Word wrap: the switch replaces the view's edit control and keeps what the
// user made, and the mode is per window and the default for new windows.

#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"
#include "resources/ResourceIds.h"

#include "platform/edit/EditControl.h"
#include "platform/edit/EditWidget.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/gdi/Font.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstring>

namespace {

class WordWrapTest : public ViewTest {};

// Every byte value, lone CRs and LFs among CR LF lines, 60 000 bytes.
std::string AllBytesText() {
    std::string text;
    // Each round is 70 single bytes and a CR LF, 72 in all: 833 rounds make 59 976 bytes and 24
    // more reach 60 000. The value 10 at i = 10 and 13 at i = 13 give the lone LF and CR.
    for (int i = 0; text.size() < 60000; ++i) {
        text += static_cast<char>(i % 256);
        if (i % 70 == 69)
            text += "\r\n";
    }
    // Keeps the size exact even if another line length let the last CR LF run past the end.
    text.resize(60000);
    return text;
}

LOGFONT CourierNew() {
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWeight = 400;
    std::strcpy(lf.lfFaceName, "Courier New");
    return lf;
}

TEST_F(WordWrapTest, switchKeepsEveryByteTheFontAndTheTabStopsButNotTheSelection) {
    // Written before the start, because the program takes the view's font from the profile.
    WriteFile(m_windir + "/VELLUM.INI",
              "[Font]\r\nHeight=-13\r\nWeight=400\r\nFaceName=Courier New\r\n");
    Start("/NO");
    const std::string text = AllBytesText();
    OpenFile("big.txt", text);
    CPadView* pView = ActiveView();
    ASSERT_NE(pView, nullptr);
    pView->SetTabStops(12);
    // A selection that is not empty, so that equal ends after the switch prove it was dropped.
    pView->GetEditCtrl().SetSel(100, 200);
    HWND hOld = pView->GetSafeHwnd();
    int nUpdates = UpdateCount();

    Command(ID_EDIT_WORDWRAP);

    EXPECT_EQ(ActiveView(), pView);
    // A new handle shows that the control was really replaced, while the same view object is now
    // attached to it.
    EXPECT_NE(pView->GetSafeHwnd(), hOld);
    EXPECT_EQ(CWnd::FromHandle(pView->GetSafeHwnd()), pView);
    EXPECT_TRUE(pView->GetWordWrap());
    // The text contains zero bytes, so it is compared by length and not as a C string.
    EXPECT_EQ(pView->GetEditCtrl().GetText().view(), text);
    ASSERT_NE(pView->GetEditCtrl().GetFont(), nullptr);
    LOGFONT lf{};
    pView->GetEditCtrl().GetFont()->GetLogFont(&lf);
    EXPECT_EQ(lf, CourierNew());
    EXPECT_EQ(pView->GetEditCtrl().GetControl()->GetTabStops(), 12);
    // The new control must be given the text limit and the pane ID again; the frame finds the view
    // it lays out by that ID.
    EXPECT_EQ(pView->GetEditCtrl().GetLimitText(), CEditView::nMaxSize);
    EXPECT_EQ(pView->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    int nStart = -1, nEnd = -1;
    pView->GetEditCtrl().GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, nEnd);
    EXPECT_FALSE(pView->GetEditCtrl().CanUndo());
    // One switch notifies the document's items exactly once.
    EXPECT_EQ(UpdateCount(), nUpdates + 1);
}

TEST_F(WordWrapTest, theNewControlTakesTheOldPlaceAndFollowsTheFrame) {
    Start("");
    CPadView* pView = ActiveView();
    QRect before = pView->GetWidget()->geometry();
    Command(ID_EDIT_WORDWRAP);
    ProcessEvents();
    EXPECT_EQ(pView->GetWidget()->geometry(), before);
    EXPECT_TRUE(pView->IsWindowVisible());

    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    // The child is put in its normal state first, so that the resize below sets its size.
    pChild->MDIRestore();
    pChild->GetWidget()->resize(300, 200);
    ProcessEvents();
    EXPECT_NE(pView->GetWidget()->geometry(), before);
    EXPECT_LE(pView->GetWidget()->width(), 300);
}

TEST_F(WordWrapTest, switchLeavesTheModifiedFlagAsItWas) {
    for (BOOL bModified : {FALSE, TRUE}) {
        Start("");
        ActiveView()->GetEditCtrl().ReplaceSel("some text");
        // Set after the text goes in, so the flag has the tested value whatever the insertion did
        // to it.
        ActiveDocument()->SetModifiedFlag(bModified);
        Command(ID_EDIT_WORDWRAP);
        EXPECT_EQ(ActiveDocument()->IsModified(), bModified);
        Command(ID_EDIT_WORDWRAP);
        EXPECT_EQ(ActiveDocument()->IsModified(), bModified);
        // Cleared so that the exit does not ask about saving.
        ActiveDocument()->SetModifiedFlag(FALSE);
        Exit();
        // An ended program is not started again: each round gets a new application object, which
        // needs its name for the profile, and m_bExited is reset so that TearDown treats it as not
        // yet ended.
        m_app = std::make_unique<CVellumApp>();
        m_app->SetExeName("VELLUM");
        m_bExited = false;
    }
}

TEST_F(WordWrapTest, wordWrapInTheProfileOpensViewsWithoutHorizontalScrollBar) {
    WriteFile(m_windir + "/VELLUM.INI", "[Settings]\r\nWordWrap=1\r\n");
    Start("");
    CPadView* pView = ActiveView();
    EXPECT_TRUE(pView->GetWordWrap());
    // A multiline edit control wraps only when it has neither of these styles.
    EXPECT_EQ(pView->GetStyle() & (WS_HSCROLL | ES_AUTOHSCROLL), 0u);
    EXPECT_EQ(ActiveWidget()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(ActiveWidget()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(MenuCheck(ID_EDIT_WORDWRAP), 1);
}

TEST_F(WordWrapTest, modeIsPerWindowNewWindowsFollowTheLastChangeAndARestartKeepsIt) {
    Start("");
    CPadView* pFirst = ActiveView();
    NewWindow();
    CPadView* pSecond = ActiveView();
    ASSERT_NE(pFirst, pSecond);
    Command(ID_EDIT_WORDWRAP);
    EXPECT_TRUE(pSecond->GetWordWrap());
    // The switch reached only the active window; the first one keeps its mode.
    EXPECT_FALSE(pFirst->GetWordWrap());
    EXPECT_EQ(MenuCheck(ID_EDIT_WORDWRAP), 1);

    NewWindow();
    EXPECT_TRUE(ActiveView()->GetWordWrap());
    Exit();
    EXPECT_NE(ReadFile(ProfilePath()).find("WordWrap=1\r\n"), std::string::npos);

    m_app = std::make_unique<CVellumApp>();
    m_app->SetExeName("VELLUM");
    m_bExited = false;
    // Clears the value left in memory by the first run, so that wrapping after the restart can
    // only come from the profile.
    CPadView::m_bDefaultWordWrap = FALSE;
    Start("");
    EXPECT_TRUE(ActiveView()->GetWordWrap());
}

TEST_F(WordWrapTest, applyingTheCurrentModeChangesNothing) {
    Start("");
    CPadView* pView = ActiveView();
    HWND hWnd = pView->GetSafeHwnd();
    int nUpdates = UpdateCount();
    EXPECT_FALSE(pView->ApplyWordWrap(FALSE));
    // The 7 is stored as plain wrap, so the TRUE that follows is no change and returns false. Of
    // the three calls only this one replaces the control and adds an update.
    EXPECT_TRUE(pView->ApplyWordWrap(7)); // any nonzero value means wrap
    EXPECT_FALSE(pView->ApplyWordWrap(TRUE));
    EXPECT_NE(pView->GetSafeHwnd(), hWnd);
    EXPECT_EQ(UpdateCount(), nUpdates + 1);
}

TEST_F(WordWrapTest, typingAfterTheSwitchEditsTheDocument) {
    Start("");
    Command(ID_EDIT_WORDWRAP);
    // Cleared after the switch, so that only the key press can set the flag again.
    ActiveDocument()->SetModifiedFlag(FALSE);
    ActiveWidget()->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(ActiveWidget(), &key);
    EXPECT_EQ(ActiveText(), "a");
    EXPECT_TRUE(ActiveDocument()->IsModified());
}

} // namespace
