// The view's own commands: the date/time stamp, the delayed update of the
// server items after typing, the right mouse button, and Find.

#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"
#include "resources/ResourceIds.h"

#include "platform/edit/EditControl.h"
#include "platform/edit/EditFindDialog.h"
#include "platform/edit/EditWidget.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/EditViewFind.h"
#include "platform/system/CTime.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

class ViewCommandsTest : public ViewTest {
protected:
    // The fixed time, the search text and the two find dialogs are shared by the program, not held
    // by a view, so they are reset here before the base class takes the rest down. A dialog that
    // was never opened is null and is skipped.
    void TearDown() override {
        ClearTestCurrentTime();
        AfxEditViewFind().GetSearch().strFind.clear();
        for (bool bReplace : {false, true})
            if (EditFindDialog* pDialog = AfxEditViewFind().GetDialog(bReplace))
                pDialog->hide();
        ViewTest::TearDown();
    }
};

// A time of day on the 24-hour clock and the stamp expected for it.
struct StampCase {
    int nHour, nMin, nSec;
    const char* pszStamp;
};

TEST_F(ViewCommandsTest, stampShowsTwelveHourTimeWithAmOrPm) {
    // Both ends of the 12-hour clock: hour 0 becomes 12 AM, hour 12 stays 12 but is PM, and 15
    // becomes 03 PM.
    const StampCase cases[] = {
        {0, 5, 9, "01/01/00 12:05:09AM"},
        {12, 0, 0, "01/01/00 12:00:00PM"},
        {15, 7, 9, "01/01/00 03:07:09PM"},
        {11, 59, 59, "01/01/00 11:59:59AM"},
    };
    Start("");
    for (const StampCase& c : cases) {
        // Clears the previous round's stamp, since the command inserts into the text and the
        // comparison takes all of it.
        ActiveView()->GetEditCtrl().SetWindowText("");
        SetTestCurrentTime(CTime(2000, 1, 1, c.nHour, c.nMin, c.nSec).GetTime());
        Command(ID_EDIT_DATETIME);
        EXPECT_EQ(ActiveText(), c.pszStamp);
        // Each field has two digits, so the length is fixed: 8 for the date, a space, 8 for the
        // time and 2 for AM or PM.
        EXPECT_EQ(ActiveText().GetLength(), 19);
    }
}

TEST_F(ViewCommandsTest, stampReplacesTheSelectionAsTypingAndCanBeUndone) {
    Start("");
    SetTestCurrentTime(CTime(1995, 8, 15, 15, 7, 9).GetTime());
    CEdit& edit = ActiveView()->GetEditCtrl();
    edit.ReplaceSel("Date: XXXX.");
    // Cleared after the text is set up, so that the modified flag checked below can only come from
    // the stamp.
    ActiveDocument()->SetModifiedFlag(FALSE);
    // "Date: " is 6 characters long, so 6 to 10 selects the four X. The stamp of 19 characters
    // leaves the caret at 6 + 19 = 25, before the full stop.
    edit.SetSel(6, 10);
    Command(ID_EDIT_DATETIME);
    EXPECT_EQ(ActiveText(), "Date: 08/15/95 03:07:09PM.");
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 25);
    EXPECT_EQ(nEnd, 25);
    EXPECT_TRUE(ActiveDocument()->IsModified());
    // A single Undo must take back both the stamp and the removal of the selected text.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(ActiveText(), "Date: XXXX.");
}

// Real keys and the real timer: the items hear of ten quick keystrokes once,
// when typing has paused for 200 ms.
TEST_F(ViewCommandsTest, tenQuickKeystrokesGiveOneUpdateAfterThePause) {
    Start("");
    EditWidget* pWidget = ActiveWidget();
    pWidget->setFocus();
    // Opening the document may already have counted updates, so the test compares with this value
    // instead of 0.
    const int nBefore = UpdateCount();
    QElapsedTimer clock;
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(pWidget, static_cast<char>('a' + i));
        // Lets a timer that is due fire between two keys, so an update sent too early would be
        // counted.
        QCoreApplication::processEvents();
    }
    // Starts after the last key has been handled, when the 200 ms pause is already running. The
    // measured time can thus be a little short, which is why the check below accepts 195.
    clock.start();
    EXPECT_EQ(ActiveText(), "abcdefghij");
    EXPECT_EQ(UpdateCount(), nBefore);
    // Waits in small steps so that the time is measured closely, and gives up after two seconds if
    // no update comes.
    while (UpdateCount() == nBefore && clock.elapsed() < 2000)
        QTest::qWait(5);
    const qint64 nAfterLastKey = clock.elapsed();
    EXPECT_GE(nAfterLastKey, 195);
    // Twice the pause again: a second update left over from the earlier keys would arrive within
    // it.
    QTest::qWait(400);
    EXPECT_EQ(UpdateCount(), nBefore + 1);
}

TEST_F(ViewCommandsTest, aRightClickMovesNeitherCaretNorSelection) {
    Start("");
    CEdit& edit = ActiveView()->GetEditCtrl();
    edit.ReplaceSel("one two three\r\nfour five six\r\n");
    edit.SetSel(4, 7);
    // The edit widget scrolls its content, so mouse events have to be sent to its viewport and not
    // to the widget itself.
    QWidget* pViewport = ActiveWidget()->viewport();
    QTest::mouseClick(pViewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 25));
    QTest::mouseClick(pViewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 25));
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    // The left click moved the caret: the right one before it did not.
    EXPECT_EQ(nStart, nEnd);
    // The selection is set again because the left click removed it; this time the right click
    // stands alone and must leave 4 to 7 as it is.
    edit.SetSel(4, 7);
    QTest::mouseClick(pViewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 25));
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 4);
    EXPECT_EQ(nEnd, 7);
}

TEST_F(ViewCommandsTest, findNextWithNothingSearchedOpensFind) {
    Start("");
    ActiveView()->GetEditCtrl().ReplaceSel("text");
    // The search text is empty here, as every test of this fixture clears it on the way out, so
    // there is nothing to repeat and the dialog opens instead.
    Command(ID_EDIT_REPEAT);
    EditFindDialog* pDialog = AfxEditViewFind().GetDialog(false);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(pDialog->GetTarget(), ActiveView()->GetEditCtrl().GetControl());
}

TEST_F(ViewCommandsTest, findNextFindsTheNextMatchAndReportsTheEnd) {
    Start("");
    CEdit& edit = ActiveView()->GetEditCtrl();
    edit.ReplaceSel("cat dog cat");
    edit.SetSel(0, 0);
    AfxEditViewFind().GetSearch().strFind = "cat";
    // The caret is at 0, so the first search finds the word right there. The next one goes on
    // behind the selection and finds the match at 8.
    Command(ID_EDIT_REPEAT);
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 0);
    EXPECT_EQ(nEnd, 3);
    Command(ID_EDIT_REPEAT);
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 8);
    // Must be queued before the third search, which finds nothing behind the last match, does not
    // start again at the top, and opens a message box.
    m_script->AnswerMessageBox(IDOK);
    Command(ID_EDIT_REPEAT);
    ASSERT_EQ(m_script->GetShown().size(), 1u);
    EXPECT_EQ(m_script->GetShown()[0].strText, "Cannot find \"cat\".");
    EXPECT_EQ(m_script->GetShown()[0].nType, UINT(MB_OK | MB_ICONEXCLAMATION));
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 8); // the last match stays selected
}

TEST_F(ViewCommandsTest, theDialogsSearchTheActiveViewAndItsNewControl) {
    Start("");
    ActiveView()->GetEditCtrl().ReplaceSel("first");
    Command(ID_EDIT_FIND);
    // The dialog was opened for the first window. The new window becomes the active one, and the
    // dialog has to follow it without being opened again.
    NewWindow();
    ActiveView()->GetEditCtrl().ReplaceSel("second window");
    EditFindDialog* pDialog = AfxEditViewFind().GetDialog(false);
    EXPECT_EQ(pDialog->GetTarget(), ActiveView()->GetEditCtrl().GetControl());
    // Switching the wrap mode gives the view a new edit control, so the expected target is read
    // from the view again and not kept from before.
    Command(ID_EDIT_WORDWRAP);
    EXPECT_EQ(pDialog->GetTarget(), ActiveView()->GetEditCtrl().GetControl());
    ActiveView()->GetEditCtrl().SetSel(0, 0);
    pDialog->findEdit()->setText("window");
    pDialog->OnFindNext();
    int nStart = 0, nEnd = 0;
    ActiveView()->GetEditCtrl().GetSel(nStart, nEnd);
    // "second " is 7 characters long, so "window" covers 7 to 13. The result also shows that the
    // search ran in the second window, as the first holds no such word.
    EXPECT_EQ(nStart, 7);
    EXPECT_EQ(nEnd, 13);
}

// The user left Replace from "Replace With" (after Replace All, with Escape):
// Find and Replace open again with the caret in "Find What" and its text
// selected, so that the next search text replaces it there.
TEST_F(ViewCommandsTest, findAndReplaceOpenWithTheirFindTextSelectedAndFocused) {
    Start("");
    ActiveView()->GetEditCtrl().ReplaceSel("cat dog cat");
    // Replace goes first and changes the text. The round for Find runs no search, so the text
    // compared at the end is what Replace All left.
    for (bool bReplace : {true, false}) {
        SCOPED_TRACE(bReplace ? "Replace" : "Find");
        const UINT nCommand = bReplace ? ID_EDIT_REPLACE : ID_EDIT_FIND;
        Command(nCommand);
        EditFindDialog* pDialog = AfxEditViewFind().GetDialog(bReplace);
        // Focus moves between the controls of an active window, so the test waits for activation
        // before it sets the focus or sends keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(pDialog));
        pDialog->findEdit()->setText("cat");
        // A control other than the search field, so that the focus check after opening again
        // cannot pass just because nothing moved.
        QWidget* pLast = bReplace ? static_cast<QWidget*>(pDialog->replaceEdit())
                                  : static_cast<QWidget*>(pDialog->findChildren<QCheckBox*>()[0]);
        pLast->setFocus();
        if (bReplace) {
            QTest::keyClicks(pLast, "cow");
            pDialog->OnReplaceAll();
        }
        // Escape goes to the control that has the focus, as a real key would. The dialog is
        // hidden, not destroyed: pDialog is used again below.
        QTest::keyClick(pDialog->focusWidget(), Qt::Key_Escape);
        ASSERT_FALSE(pDialog->isVisible());

        Command(nCommand);
        EXPECT_EQ(pDialog->focusWidget(), pDialog->findEdit());
        EXPECT_EQ(pDialog->findEdit()->selectedText(), "cat");
    }
    EXPECT_EQ(ActiveText(), "cow dog cow");
}

} // namespace
