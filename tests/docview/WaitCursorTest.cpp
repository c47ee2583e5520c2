// The wait cursor of long commands: nested use shows it until the outermost
// end, and it is the application's real override cursor.

#include "platform/framework/CmdTarget.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

namespace {

bool ShowsWaitCursor() {
    // Qt returns null when no override cursor is set, so the shape is asked for only after that
    // check.
    return QApplication::overrideCursor() &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, nestedBeginsShowItUntilTheOutermostEnd) {
    CCmdTarget outer, inner;
    outer.BeginWaitCursor();
    EXPECT_TRUE(ShowsWaitCursor());
    inner.BeginWaitCursor();
    // The inner end comes from another object and must not take away the cursor the outer one
    // began.
    inner.EndWaitCursor();
    EXPECT_TRUE(ShowsWaitCursor());
    outer.EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, anEndWithoutBeginLeavesOtherCursorsAlone) {
    QApplication::setOverrideCursor(Qt::CrossCursor);
    CCmdTarget target;
    // Qt's override cursors form a stack for the whole application; an unmatched end must not pop
    // the entry another owner pushed.
    target.EndWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
}

TEST(WaitCursor, restoreShowsItAgainAfterSomethingChangedTheCursor) {
    CCmdTarget target;
    target.RestoreWaitCursor(); // nothing begun: nothing shown
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    target.BeginWaitCursor();
    // This replaces the top cursor without pushing a new one, so the single end below still
    // empties the stack.
    QApplication::changeOverrideCursor(Qt::ArrowCursor);
    target.RestoreWaitCursor();
    EXPECT_TRUE(ShowsWaitCursor());
    target.EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
