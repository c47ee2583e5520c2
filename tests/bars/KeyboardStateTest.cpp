#include "BarFrame.h"

#include "platform/framework/KeyboardState.h"

#include "platform/framework/IdleTrigger.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <chrono>
#include <utility>

namespace {

// Turns the lock of a toggle key on or off on the X server, as the key would.
class XkbIndicatorTest : public BarsTest {
protected:
    void SetUp() override {
        if (std::getenv("VELLUM_NO_XVFB"))
            GTEST_SKIP() << "no X server";
        m_pDisplay = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
        ASSERT_NE(m_pDisplay, nullptr);
        BarsTest::SetUp();
    }

    void TearDown() override {
        if (!m_pDisplay)
            return;
        SetLock(LockMask, false);
        SetLock(NumLockMask(), false);
        SetScrollLock(false);
        BarsTest::TearDown();
    }

    void SetLock(unsigned int nMask, bool bOn) {
        XkbLockModifiers(m_pDisplay, XkbUseCoreKbd, nMask, bOn ? nMask : 0);
        XSync(m_pDisplay, False);
        AwaitServerEvents();
    }

    // Num Lock locks the modifier that the keymap gives the Num_Lock key.
    unsigned int NumLockMask() {
        return XkbKeysymToModifiers(m_pDisplay, XStringToKeysym("Num_Lock"));
    }

    // Scroll Lock has no modifier of its own: its light is set directly.
    void SetScrollLock(bool bOn) {
        Atom atom = XInternAtom(m_pDisplay, "Scroll Lock", False);
        XkbSetNamedIndicator(m_pDisplay, atom, True, bOn, False, nullptr);
        XSync(m_pDisplay, False);
        AwaitServerEvents();
    }

    // The program learns of a change from the server's event, which arrives
    // on the toolkit's connection; until every light reads as the server
    // says, the events are taken (within a bounded wait).
    void AwaitServerEvents() {
        auto agree = [this] {
            for (auto [nVirtKey, pszName] : kLights)
                if ((GetKeyState(nVirtKey) & 1) != (ServerSaysOn(pszName) ? 1 : 0))
                    return false;
            return true;
        };
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             !agree() && std::chrono::steady_clock::now() < deadline;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    bool ServerSaysOn(const char* pszName) {
        Bool bOn = False;
        Atom atom = XInternAtom(m_pDisplay, pszName, False);
        return XkbGetNamedIndicator(m_pDisplay, atom, nullptr, &bOn, nullptr, nullptr) && bOn;
    }

    static constexpr std::pair<int, const char*> kLights[] = {
        {VK_CAPITAL, "Caps Lock"}, {VK_NUMLOCK, "Num Lock"}, {VK_SCROLL, "Scroll Lock"}};

    CString Shown(UINT nID) {
        CStatusBar& bar = m_pFrame->m_wndStatusBar;
        bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return bar.GetShownText(bar.CommandToIndex(nID));
    }

    Display* m_pDisplay = nullptr;
};

TEST_F(XkbIndicatorTest, capsLockShowsCapWhileItIsOn) {
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    EXPECT_EQ(Shown(ID_INDICATOR_CAPS), "");
    SetLock(LockMask, true);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_EQ(Shown(ID_INDICATOR_CAPS), "CAP");
    EXPECT_EQ(Shown(ID_INDICATOR_NUM), "");
    SetLock(LockMask, false);
    EXPECT_EQ(Shown(ID_INDICATOR_CAPS), "");
}

TEST_F(XkbIndicatorTest, numLockShowsNumWhileItIsOn) {
    ASSERT_NE(NumLockMask(), 0u);
    SetLock(NumLockMask(), true);
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
    EXPECT_EQ(Shown(ID_INDICATOR_NUM), "NUM");
    EXPECT_EQ(Shown(ID_INDICATOR_CAPS), "");
    SetLock(NumLockMask(), false);
    EXPECT_EQ(Shown(ID_INDICATOR_NUM), "");
}

TEST_F(XkbIndicatorTest, scrollLockShowsScrlWhileItIsOn) {
    SetScrollLock(true);
    EXPECT_EQ(GetKeyState(VK_SCROLL) & 1, 1);
    EXPECT_EQ(Shown(ID_INDICATOR_SCRL), "SCRL");
    SetScrollLock(false);
    EXPECT_EQ(Shown(ID_INDICATOR_SCRL), "");
}

// Nobody asks: the server's event alone brings the status bar up to date.
TEST_F(XkbIndicatorTest, theIndicatorFollowsTheServersEventWithoutInput) {
    CStatusBar& bar = m_pFrame->m_wndStatusBar;
    const int nCaps = bar.CommandToIndex(ID_INDICATOR_CAPS);
    CIdleTrigger idle([this] { m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE); });
    auto runUntilShown = [&bar, nCaps](const char* pszText) {
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             std::chrono::steady_clock::now() < deadline;) {
            if (bar.GetShownText(nCaps) == pszText)
                return true;
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return false;
    };
    EXPECT_TRUE(runUntilShown(""));
    XkbLockModifiers(m_pDisplay, XkbUseCoreKbd, LockMask, LockMask);
    XFlush(m_pDisplay);
    EXPECT_TRUE(runUntilShown("CAP"));
}

TEST_F(XkbIndicatorTest, otherKeysHaveNoToggleState) {
    SetLock(LockMask, true);
    EXPECT_EQ(GetKeyState('A'), 0);
}

} // namespace
