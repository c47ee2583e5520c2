// The help commands reach the help program with the editor's help file and
// their topics, and the main window's end tells it to quit.

#include "tests/app/AppTest.h"
#include "tests/app/FakeHelpViewer.h"

#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/help/HelpRequest.h"

#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Puts a fake viewer in the run directory under the test root and reads back the requests it
// recorded. Each test starts the program, causes one event (a menu command, a key press or the
// program's exit) and expects exactly one request, so a stray second one fails it too. Where the
// owner is checked, it is the main window's handle turned into an integer.
class HelpCommandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_pViewer = std::make_unique<FakeHelpViewer>(m_root + "/run");
    }

    void TearDown() override {
        // The base class takes the program down first, so the viewer outlives whatever is still
        // sent to it meanwhile.
        AppTest::TearDown();
        m_pViewer.reset();
    }

    std::unique_ptr<FakeHelpViewer> m_pViewer;
};

TEST_F(HelpCommandTest, helpContentsAsksForTheContentsOfTheEditorsHelpFile) {
    Start("/NO");
    MainFrame()->SendMessage(WM_COMMAND, ID_HELP_CONTENTS);
    std::vector<HelpRequest> requests = m_pViewer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::contents);
    EXPECT_EQ(requests[0].helpFile, "vellum.hlp");
    EXPECT_EQ(requests[0].owner, reinterpret_cast<std::uintptr_t>(MainFrame()->GetSafeHwnd()));
}

TEST_F(HelpCommandTest, theLicenseAgreementIsContext103) {
    Start("");
    MainFrame()->SendMessage(WM_COMMAND, ID_HELP_LICENSE);
    std::vector<HelpRequest> requests = m_pViewer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::context);
    EXPECT_EQ(requests[0].data, 103u);
    EXPECT_EQ(requests[0].helpFile, "vellum.hlp");
}

TEST_F(HelpCommandTest, theHelpKeyOpensTheContentsWithNoDocumentOpen) {
    Start("/NO");
    QWidget* pWidget = MainFrame()->GetWidget();
    pWidget->activateWindow();
    // Activation is asynchronous, so the key waits for it. Stopping here keeps a key that never
    // arrived from looking like a missing help request.
    ASSERT_TRUE(QTest::qWaitForWindowActive(pWidget));
    QTest::keyClick(pWidget, Qt::Key_F1);
    ProcessEvents();
    std::vector<HelpRequest> requests = m_pViewer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::contents);
}

TEST_F(HelpCommandTest, theMainWindowsEndTellsTheHelpProgramToQuit) {
    Start("/NO");
    // The handle is read while the main window still exists; after Exit() there is no window left
    // to ask.
    std::uint64_t owner = reinterpret_cast<std::uintptr_t>(MainFrame()->GetSafeHwnd());
    Exit();
    std::vector<HelpRequest> requests = m_pViewer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::quit);
    EXPECT_EQ(requests[0].owner, owner);
}

} // namespace
