// The in-place frame inside an XEmbed embedder that is not ours: tabbed,
// which manages the windows created in it, gives its client the keyboard
// focus, and sends the XEmbed messages.

#include "tests/app/AppTest.h"
#include "tests/inplace/FakeContainer.h"

#include "docview/PadView.h"
#include "oleserver/InPlaceFrame.h"
#include "platform/framework/Document.h"

#include "platform/ole/inplace/XEmbedClient.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// tabbed's window as the document area, without a frame: a caller that
// only gives a window.
class TabbedSite : public FakeContainer {
public:
    explicit TabbedSite(WId wid) : FakeContainer(false), m_wid(wid) {
        m_rectPos = {0, 0, 300, 200};
    }
    WId GetWindow() const override { return m_wid; }

private:
    WId m_wid;
};

// Starts tabbed, which prints its window id and goes on in the background
// until its connection ends; 0 when it cannot be started.
WId StartTabbed() {
    FILE* pOutput = ::popen("tabbed -d", "r");
    if (!pOutput)
        return 0;
    char szLine[64] = {};
    bool bRead = std::fgets(szLine, sizeof szLine, pOutput) != nullptr;
    ::pclose(pOutput);
    return bRead ? std::strtoul(szLine, nullptr, 0) : 0;
}

void EndClient(WId wid) {
    auto* pConnection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_kill_client(pConnection, static_cast<uint32_t>(wid));
    xcb_flush(pConnection);
}

// Types the text with the X server's test extension, as a keyboard would,
// into whichever window has the focus.
pid_t StartTyping(const char* pszText) {
    const char* argv[] = {"xdotool", "type", "--delay", "30", pszText, nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "xdotool", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return 0;
    return pid;
}

class ForeignEmbedderTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Start("");
        m_tabbed = StartTabbed();
        ASSERT_NE(m_tabbed, 0u) << "tabbed (package suckless-tools) is needed";
        m_pFrame = static_cast<CInPlaceFrame*>(
            COleIPFrameWnd::CreateForDocument(m_app->m_pTextTemplate, ActiveDocument()));
        ASSERT_NE(m_pFrame, nullptr);
    }
    void TearDown() override {
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        ProcessEvents();
        if (m_tabbed)
            EndClient(m_tabbed);
        // What the test typed is not to be saved.
        ActiveDocument()->SetModifiedFlag(FALSE);
        AppTest::TearDown();
    }

    WId m_tabbed = 0;
    CInPlaceFrame* m_pFrame = nullptr;
};

TEST_F(ForeignEmbedderTest, tabbedManagesTheInPlaceFrameAndTypedKeysReachTheText) {
    TabbedSite site(m_tabbed);
    ASSERT_TRUE(m_pFrame->ActivateInPlace(&site));
    QWidget* pWidget = m_pFrame->GetWidget();
    EXPECT_EQ(XParentOf(pWidget->winId()), m_tabbed);
    // tabbed took the window as its client: it fills tabbed's window below its tab bar.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWidget->geometry().width() > 300; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pWidget; }, 10000));

    pid_t typist = StartTyping("typed in tabbed");
    ASSERT_NE(typist, 0);
    auto* pView = static_cast<CPadView*>(m_pFrame->GetActiveView());
    bool bArrived =
        QTest::qWaitFor([&] { return pView->GetEditCtrl().GetText() == "typed in tabbed"; }, 20000);
    ::waitpid(typist, nullptr, 0);
    EXPECT_TRUE(bArrived) << pView->GetEditCtrl().GetText().c_str();
}

} // namespace
