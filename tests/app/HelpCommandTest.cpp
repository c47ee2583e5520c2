// The help commands reach the help program with the editor's help file and
// their topics, and the main window's end tells it to quit.

#include "tests/app/AppTest.h"

#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/help/HelpChannel.h"
#include "platform/help/HelpRequest.h"

#include <QTest>
#include <QWidget>

#include <atomic>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A stand-in for the running help viewer: it takes each request on the
// viewer's socket, answers "OK" and keeps the request for the test.
class FakeHelpViewer {
public:
    explicit FakeHelpViewer(const std::string& path) {
        m_nListen = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::unlink(path.c_str());
        if (::bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_nListen, 4) != 0)
            ADD_FAILURE() << "cannot listen on " << path;
        m_thread = std::thread([this] { Serve(); });
    }

    ~FakeHelpViewer() {
        m_bStop = true;
        ::shutdown(m_nListen, SHUT_RDWR);
        ::close(m_nListen);
        m_thread.join();
    }

    std::vector<HelpRequest> Requests() {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void Serve() {
        while (!m_bStop) {
            int nClient = ::accept(m_nListen, nullptr, nullptr);
            if (nClient < 0)
                return;
            std::string line;
            char c;
            while (::read(nClient, &c, 1) == 1 && c != '\n')
                line += c;
            HelpRequest request;
            if (HelpRequest::Decode(line, request)) {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(request);
            }
            (void)!::write(nClient, "OK\n", 3);
            ::close(nClient);
        }
    }

    int m_nListen = -1;
    std::atomic<bool> m_bStop = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<HelpRequest> m_requests;
};

class HelpCommandTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_runtime = m_root + "/run";
        ::mkdir(m_runtime.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
        m_pViewer = std::make_unique<FakeHelpViewer>(HelpChannel::SocketPath());
    }

    void TearDown() override {
        AppTest::TearDown();
        m_pViewer.reset();
        ::unsetenv("XDG_RUNTIME_DIR");
    }

    std::string m_runtime;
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(pWidget));
    QTest::keyClick(pWidget, Qt::Key_F1);
    ProcessEvents();
    std::vector<HelpRequest> requests = m_pViewer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::contents);
}

TEST_F(HelpCommandTest, theMainWindowsEndTellsTheHelpProgramToQuit) {
    Start("/NO");
    std::uint64_t owner = reinterpret_cast<std::uintptr_t>(MainFrame()->GetSafeHwnd());
    Exit();
    std::vector<HelpRequest> requests = m_pViewer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HelpRequest::Command::quit);
    EXPECT_EQ(requests[0].owner, owner);
}

} // namespace
