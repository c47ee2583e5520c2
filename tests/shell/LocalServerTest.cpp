// The local socket server under the message loop: idle connections time out,
// and a peer that breaks the protocol is cut off.

#include "tests/system/TempDirs.h"

#include "platform/socket/LocalServer.h"
#include "platform/socket/LocalSocket.h"

#include <QCoreApplication>

#include <chrono>
#include <filesystem>
#include <future>

namespace {

using namespace std::chrono_literals;

class LocalServerTest : public TempDirTest {
protected:
    // Runs the client on a thread of its own while this thread serves.
    template <typename F> static auto WhileServing(F client) {
        auto result = std::async(std::launch::async, client);
        while (result.wait_for(10ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        return result.get();
    }
    std::string SocketPath() const { return m_root + "/test.sock"; }
};

// The receiver answers each whole line with its length, and ends the
// connection at a line that says "bye".
bool LineReceiver(CLocalServer::Connection& connection, std::string& buffer) {
    for (std::size_t nEnd; (nEnd = buffer.find('\n')) != std::string::npos;) {
        const std::string line = buffer.substr(0, nEnd);
        buffer.erase(0, nEnd + 1);
        if (line == "bye")
            return false;
        connection.Send(std::to_string(line.size()) + "\n");
    }
    return true;
}

TEST_F(LocalServerTest, aConnectionIdleForTooLongIsEnded) {
    CLocalServer server(LineReceiver, CLocalServer::Limits{8, 200});
    std::string strError;
    ASSERT_TRUE(server.Listen(SocketPath(), strError)) << strError;
    const std::string strAnswers = WhileServing([this] {
        CLocalSocket socket;
        const auto deadline = CLocalSocket::DeadlineIn(5000);
        if (!socket.Connect(SocketPath(), deadline) || !socket.SendAll("abc\n", deadline))
            return std::string("no connection");
        std::string answers;
        char chunk[64];
        // The answer to the line, then the end of the stream once idle.
        for (int n; (n = socket.Receive(chunk, sizeof chunk, deadline)) > 0;)
            answers.append(chunk, static_cast<std::size_t>(n));
        return answers + (socket.GetError() == 0 ? "<end>" : "<timed out>");
    });
    EXPECT_EQ(strAnswers, "3\n<end>");
}

TEST_F(LocalServerTest, theReceiverEndsTheConnectionAndTheServerGoesOn) {
    CLocalServer server(LineReceiver);
    std::string strError;
    ASSERT_TRUE(server.Listen(SocketPath(), strError)) << strError;
    for (int nRound = 0; nRound < 2; ++nRound) {
        const int nRead = WhileServing([this] {
            CLocalSocket socket;
            const auto deadline = CLocalSocket::DeadlineIn(5000);
            char ch = 0;
            if (!socket.Connect(SocketPath(), deadline) || !socket.SendAll("bye\n", deadline))
                return -2;
            return socket.Receive(&ch, 1, deadline);
        });
        EXPECT_EQ(nRead, 0);
        EXPECT_TRUE(server.IsListening());
    }
}

// The descriptors the process has open now.
std::size_t OpenDescriptors() {
    std::size_t nCount = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++nCount;
    return nCount;
}

// A connection the receiver ended waits for the loop to be deleted; a server
// that goes before the loop runs again (a program that ends) closes it too.
TEST_F(LocalServerTest, aConnectionEndedJustBeforeTheServerGoesIsClosedWithIt) {
    QCoreApplication::processEvents();
    const std::size_t nBefore = OpenDescriptors();
    {
        CLocalServer server(LineReceiver);
        std::string strError;
        ASSERT_TRUE(server.Listen(SocketPath(), strError)) << strError;
        const int nRead = WhileServing([this] {
            CLocalSocket socket;
            const auto deadline = CLocalSocket::DeadlineIn(5000);
            char ch = 0;
            if (!socket.Connect(SocketPath(), deadline) || !socket.SendAll("bye\n", deadline))
                return -2;
            return socket.Receive(&ch, 1, deadline);
        });
        EXPECT_EQ(nRead, 0);
    }
    EXPECT_EQ(OpenDescriptors(), nBefore);
}

TEST_F(LocalServerTest, closingRemovesTheSocketFileAndRefusesConnections) {
    CLocalServer server(LineReceiver);
    std::string strError;
    ASSERT_TRUE(server.Listen(SocketPath(), strError)) << strError;
    server.Close();
    EXPECT_FALSE(std::filesystem::exists(SocketPath()));
    CLocalSocket socket;
    EXPECT_FALSE(socket.Connect(SocketPath(), CLocalSocket::DeadlineIn(100)));
}

} // namespace
