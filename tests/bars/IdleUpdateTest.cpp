// The idle updates: the bars are brought up to date when the message queue
// has emptied after input, and not while nothing happens.

#include "BarFrame.h"

#include "platform/framework/IdleTrigger.h"
#include "platform/framework/WinApp.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

// Runs the frame under a real event loop with a CIdleTrigger, whose callback counts the idle
// rounds and calls OnIdle, which updates the bars. A test changes the fields behind the steered
// command, causes one kind of activity and waits for the button's style to follow. The style is
// therefore the evidence that an idle round took place. m_nIdle serves to show that none happened
// while nothing went on.
class IdleUpdateTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        // Set before the trigger exists, since OnIdle reaches the bars through the main window.
        m_app.m_pMainWnd = m_pFrame;
        // What the application's message loop sets up.
        m_pIdle = std::make_unique<CIdleTrigger>([this] {
            ++m_nIdle;
            m_app.OnIdle(0);
        });
        // Lets the idle round that follows start-up pass, so that a test begins with the bars up
        // to date and a settled count.
        RunLoopFor(50ms);
    }
    void TearDown() override {
        // The trigger goes first: the base TearDown destroys the frame and processes events, and a
        // callback then would still use that frame.
        m_pIdle.reset();
        m_app.m_pMainWnd = nullptr;
        BarsTest::TearDown();
    }

    // Runs a real message loop, which waits when its queue is empty.
    static void RunLoopFor(std::chrono::milliseconds duration) {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Polls in slices of 20 ms for up to 5 s, so a passing test ends soon after the change while a
    // slow machine still gets its time.
    static bool RunLoopUntil(const std::function<bool()>& done) {
        for (auto deadline = std::chrono::steady_clock::now() + 5s;
             std::chrono::steady_clock::now() < deadline;) {
            if (done())
                return true;
            RunLoopFor(20ms);
        }
        // Asks once more, because the condition may have come true during the last slice.
        return done();
    }

    UINT SteeredStyle() {
        CToolBar& bar = m_pFrame->m_wndToolBar;
        return bar.GetButtonStyle(bar.CommandToIndex(ID_TEST_STEERED));
    }

    CWinApp m_app;
    std::unique_ptr<CIdleTrigger> m_pIdle;
    int m_nIdle = 0;
};

TEST_F(IdleUpdateTest, theFirstEmptyQueueBringsTheBarsUpToDate) {
    CToolBar& bar = m_pFrame->m_wndToolBar;
    EXPECT_GE(m_nIdle, 1);
    // Nobody handles this command, so the update disables its button; the steered one stays
    // enabled because its handler says so.
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_TEST_UNHANDLED)) & TBBS_DISABLED);
    EXPECT_FALSE(SteeredStyle() & TBBS_DISABLED);
}

// The state changes behind the bars' back: nothing shows it until input
// comes, and then the update follows without any timer.
TEST_F(IdleUpdateTest, theBarsFollowInputAndStayStillWithoutIt) {
    m_pFrame->m_bEnableSteered = FALSE;
    m_pFrame->m_nCheckSteered = 1;
    const int nIdleBefore = m_nIdle;
    RunLoopFor(300ms);
    // The Qt timer that ends RunLoopFor does not count as activity. RunLoopUntil relies on this
    // too, as its own waiting would otherwise bring about the update it waits for.
    EXPECT_EQ(m_nIdle, nIdleBefore);
    EXPECT_FALSE(SteeredStyle() & TBBS_DISABLED);

    QTest::keyClick(m_pFrame->GetWidget(), Qt::Key_Shift);
    // The key press just queues the need for an update; the button changes once the loop has run
    // dry, so the test has to wait.
    EXPECT_TRUE(RunLoopUntil([this] { return (SteeredStyle() & TBBS_DISABLED) != 0; }));
    EXPECT_TRUE(SteeredStyle() & TBBS_CHECKED);

    m_pFrame->m_bEnableSteered = TRUE;
    // The click lands on a bar and not on the frame: input to a child widget counts as well.
    QTest::mouseClick(m_pFrame->m_wndStatusBar.GetWidget(), Qt::LeftButton);
    EXPECT_TRUE(RunLoopUntil([this] { return (SteeredStyle() & TBBS_DISABLED) == 0; }));
}

TEST_F(IdleUpdateTest, aWindowsTimerAndAPostedMessageCountAsActivity) {
    m_pFrame->m_bEnableSteered = FALSE;
    m_pFrame->PostMessage(WM_SYSCOLORCHANGE);
    EXPECT_TRUE(RunLoopUntil([this] { return (SteeredStyle() & TBBS_DISABLED) != 0; }));

    m_pFrame->m_bEnableSteered = TRUE;
    // The timer repeats every 10 ms until it is killed, and its message alone must set off the
    // update, as no input is sent here.
    m_pFrame->SetTimer(7, 10);
    EXPECT_TRUE(RunLoopUntil([this] { return (SteeredStyle() & TBBS_DISABLED) == 0; }));
    m_pFrame->KillTimer(7);
}

TEST_F(IdleUpdateTest, aChangeOfTheClipboardCountsAsActivity) {
    m_pFrame->m_bEnableSteered = FALSE;
    QApplication::clipboard()->setText("changed");
    EXPECT_TRUE(RunLoopUntil([this] { return (SteeredStyle() & TBBS_DISABLED) != 0; }));
}

TEST_F(IdleUpdateTest, anOutsideRequestCountsAsActivity) {
    m_pFrame->m_bEnableSteered = FALSE;
    // Asks for an idle round directly, for changes that come with no message or input of their
    // own.
    AfxRequestIdle();
    EXPECT_TRUE(RunLoopUntil([this] { return (SteeredStyle() & TBBS_DISABLED) != 0; }));
}

} // namespace
