// The execute channel: a request acknowledged before its command runs, one
// command per request, only the owner's copy serving, and a private place.

#include "tests/system/TempDirs.h"

#include "platform/dde/DdeClient.h"
#include "platform/dde/DdeRequest.h"
#include "platform/dde/DdeServer.h"

#include "platform/socket/LocalSocket.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Gives each test its own runtime directory and a list of the commands served. A server here works
// only while the test's thread processes Qt events, so a client that blocks for its answer has to
// run on another thread.
class DdeChannelTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        m_runtime = m_root + "/run";
        ASSERT_EQ(::mkdir(m_runtime.c_str(), 0700), 0);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    }

    // The handler records each command with whether the client had its
    // answer by then.
    CDdeServer::Handler Recorder() {
        // Keeps a copy of each command's text in order of arrival. It captures the fixture, which
        // outlives the servers local to a test body.
        return [this](LPSTR lpszCommand) { m_commands.push_back(lpszCommand); };
    }

    // Runs the client on a thread of its own while this thread serves.
    BOOL Execute(const char* pszCommand, const char* pszTopic = "system", int nTimeout = 5000) {
        // The lambda copies the pointers, not the text. That is enough, because Execute does not
        // return before the client has finished.
        auto result = std::async(std::launch::async, [=] {
            return AfxDdeExecute("EDITOR", pszTopic, pszCommand, nTimeout);
        });
        // Waiting in slices of 10 ms leaves room to serve in between; a plain get() would block
        // the very thread that must answer, until the client timed out.
        while (result.wait_for(10ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        // The commands run on the next turn of the loop.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return result.get();
    }

    std::string m_runtime;
    std::vector<std::string> m_commands;
};

TEST_F(DdeChannelTest, aCommandIsAcknowledgedAndThenHandedOverAsSent) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    EXPECT_TRUE(Execute("[open(\"/tmp/a b.txt\")]"));
    // The topic in capitals must reach the server listening on "system": topics match without
    // regard to case.
    EXPECT_TRUE(Execute("[print(\"/tmp/c.txt\")]", "SYSTEM"));
    EXPECT_EQ(m_commands,
              (std::vector<std::string>{"[open(\"/tmp/a b.txt\")]", "[print(\"/tmp/c.txt\")]"}));
}

// The handler waits for the client to have its answer: were the answer
// written only after the command, the client would still be waiting.
TEST_F(DdeChannelTest, theAcknowledgementComesBeforeTheCommandRuns) {
    // Atomic because the client's thread sets it while the handler reads it. The other two flags
    // are touched only by this thread, on which the handler also runs.
    std::atomic<bool> bAnswered = false;
    bool bAnsweredWhenRun = false;
    bool bRun = false;
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen([&](LPSTR) {
        // The handler holds up the serving thread for at most 3 s, less than the client's 5 s. If
        // the answer came only after the command, this loop would run out with bAnswered still
        // false and the test would fail instead of hanging.
        for (auto deadline = std::chrono::steady_clock::now() + 3s;
             !bAnswered && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(5ms);
        bAnsweredWhenRun = bAnswered;
        bRun = true;
    }));
    auto result = std::async(std::launch::async, [&bAnswered] {
        BOOL bResult = AfxDdeExecute("EDITOR", "system", "[x]", 5000);
        bAnswered = true;
        return bResult;
    });
    while (result.wait_for(10ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_TRUE(result.get());
    // The client can have its answer before the command has run, so events are processed until the
    // handler sets bRun, for 5 s at most.
    for (auto deadline = std::chrono::steady_clock::now() + 5s;
         !bRun && std::chrono::steady_clock::now() < deadline;)
        QCoreApplication::processEvents();
    EXPECT_TRUE(bRun);
    EXPECT_TRUE(bAnsweredWhenRun);
}

// Cut short, a long path would open the file named by its first part.
TEST_F(DdeChannelTest, aCommandLongerThan519CharactersIsRefusedWhole) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    // The text before the letters has 7 characters and the text after them 3, so 509 letters make
    // exactly 519.
    const std::string strFits = "[open(\"" + std::string(519 - 10, 'a') + "\")]";
    ASSERT_EQ(strFits.size(), 519u);
    const std::string strLong = "[open(\"/tmp/" + std::string(600, 'b') + "\")]";
    EXPECT_FALSE(Execute(strLong.c_str()));
    // One character more, 520, is already refused, while 519 passes below: the limit is inclusive,
    // and a refusal does not stop the server from taking the next request.
    EXPECT_FALSE(Execute((strFits + "x").c_str()));
    EXPECT_TRUE(m_commands.empty());
    EXPECT_TRUE(Execute(strFits.c_str()));
    EXPECT_EQ(m_commands, std::vector<std::string>{strFits});
}

TEST_F(DdeChannelTest, anotherTopicIsRefusedAndRunsNothing) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    // The application is the right one and its server is listening, so only the topic can be the
    // reason for the refusal.
    EXPECT_FALSE(Execute("[open(\"x\")]", "files"));
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(DdeChannelTest, withNoCopyRunningTheClientGivesUp) {
    // The short timeout bounds the test, should the client keep trying until its time is up.
    EXPECT_FALSE(Execute("[open(\"x\")]", "system", 300));
}

TEST_F(DdeChannelTest, onlyOneCopyOwnsTheChannelUntilItEnds) {
    auto pFirst = std::make_unique<CDdeServer>("EDITOR", "system");
    ASSERT_TRUE(pFirst->Listen(Recorder()));
    CDdeServer second("EDITOR", "system");
    // Both servers live in one process, so the claim has to tell objects apart. A lock counted per
    // process, such as a POSIX record lock, would let the second one in.
    EXPECT_EQ(second.Claim(), CDdeLock::heldByOther);
    EXPECT_FALSE(second.Listen(Recorder()));
    CString strSocket = pFirst->GetSocketPath();
    // The end of the owner gives up the claim and removes the socket file. The server refused
    // before can then listen without being built anew.
    pFirst.reset();
    EXPECT_FALSE(std::filesystem::exists(strSocket.c_str()));
    EXPECT_TRUE(second.Listen(Recorder()));
    EXPECT_TRUE(Execute("[open(\"x\")]"));
    EXPECT_EQ(m_commands.size(), 1u);
}

TEST_F(DdeChannelTest, differentWindowsDirectoriesAreDifferentChannels) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    ::setenv("VELLUM_WINDIR", (m_root + "/other-windows").c_str(), 1);
    CDdeServer other("EDITOR", "system");
    // Application and topic are the same and the first server still holds its claim, so only the
    // other Windows directory can make this one free.
    EXPECT_EQ(other.Claim(), CDdeLock::claimed);
    EXPECT_NE(other.GetSocketPath(), server.GetSocketPath());
}

// A socket file that nobody listens on, as a crashed owner leaves it.
TEST_F(DdeChannelTest, aSocketLeftByADeadOwnerDoesNotStopTheNextOne) {
    std::string strPath;
    {
        // The probe serves to learn the socket's path. It ends with the block, so that its own
        // claim does not stand in the way of the server below.
        CDdeServer probe("EDITOR", "system");
        ASSERT_EQ(probe.Claim(), CDdeLock::claimed);
        strPath = probe.GetSocketPath().str();
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    // The address was zeroed, so copying one byte less than the field holds keeps it terminated.
    std::strncpy(addr.sun_path, strPath.c_str(), sizeof addr.sun_path - 1);
    // bind creates the socket file, and closing the descriptor does not remove it. A further bind
    // to that path would fail with EADDRINUSE, so the next owner has to clear the file away first.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(std::filesystem::exists(strPath));

    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    EXPECT_TRUE(Execute("[open(\"x\")]"));
    EXPECT_EQ(m_commands.size(), 1u);
}

TEST_F(DdeChannelTest, theChannelDirectoryIsPrivateToTheUser) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    struct stat st;
    // lstat does not follow links, so a link to a directory would fail the S_ISDIR check below.
    ASSERT_EQ(::lstat((m_runtime + "/editor").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST_F(DdeChannelTest, aChannelDirectoryThatIsALinkOrOpenToOthersIsRefused) {
    std::string strDir = m_runtime + "/editor";
    std::string strElsewhere = m_root + "/elsewhere";
    // The link's target is itself a private directory of the same user, so the link alone is the
    // reason for the refusal. The target must also stay empty: nothing may be created through the
    // link.
    ASSERT_EQ(::mkdir(strElsewhere.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(strElsewhere.c_str(), strDir.c_str()), 0);
    CDdeServer linked("EDITOR", "system");
    EXPECT_FALSE(linked.Listen(Recorder()));
    EXPECT_TRUE(std::filesystem::is_empty(strElsewhere));
    EXPECT_FALSE(Execute("[open(\"x\")]", "system", 200));

    ASSERT_EQ(::unlink(strDir.c_str()), 0);
    ASSERT_EQ(::mkdir(strDir.c_str(), 0700), 0);
    // mkdir's mode is narrowed by the umask, which could leave the directory private; chmod sets
    // 0755 whatever the umask is.
    ASSERT_EQ(::chmod(strDir.c_str(), 0755), 0);
    CDdeServer open("EDITOR", "system");
    CString strError;
    EXPECT_FALSE(open.Listen(Recorder(), &strError));
    EXPECT_NE(strError.Find("open to other users"), -1) << strError.c_str();
}

TEST_F(DdeChannelTest, aRequestTooLongIsDroppedWithoutAnAnswer) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    auto result = std::async(std::launch::async, [&server] {
        CLocalSocket socket;
        const auto deadline = CLocalSocket::DeadlineIn(5000);
        if (!socket.Connect(server.GetSocketPath().str(), deadline))
            return std::string("no connection");
        // The four bytes are a length, highest byte first: 0x7fffffff, or 2147483647. No body
        // follows, so the channel has to drop the request on the length alone instead of waiting
        // for the rest.
        socket.SendAll(std::string("\x7f\xff\xff\xff", 4), deadline);
        char chAnswer = 0;
        // A result of 0 means that the channel closed the connection without sending a byte.
        return socket.Receive(&chAnswer, 1, deadline) == 0 ? std::string()
                                                           : std::string("an answer");
    });
    while (result.wait_for(10ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_EQ(result.get(), "");
    EXPECT_TRUE(m_commands.empty());
}

// The process runs out of descriptors with connections that never send: the
// channel goes on listening and answers once descriptors are free again.
TEST_F(DdeChannelTest, theChannelStaysUpWhenDescriptorsRunOut) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // dup returns the lowest free descriptor, which shows where the free ones begin. With fdProbe
    // at 20 the limit becomes 36, leaving at most 20 to 35 to hand out.
    int fdProbe = ::dup(0);
    ASSERT_GE(fdProbe, 0);
    ::close(fdProbe);
    // Only the soft limit is lowered. The hard one stays as saved, so the process may raise the
    // soft limit again without privileges.
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(fdProbe + 16);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<std::unique_ptr<CLocalSocket>> idle;
    bool bExhausted = false;
    // Both ends of a connection are in this process and each takes a descriptor, so about eight
    // connections use up the sixteen; 64 is merely an upper bound.
    for (int i = 0; i < 64 && !bExhausted; ++i) {
        auto pSocket = std::make_unique<CLocalSocket>();
        if (pSocket->Connect(server.GetSocketPath().str(), CLocalSocket::DeadlineIn(1000)))
            idle.push_back(std::move(pSocket));
        else
            bExhausted = true;
        // Lets the server accept the connection and so spend a descriptor on its own end.
        for (int n = 0; n < 5; ++n)
            QCoreApplication::processEvents();
    }
    const int fdLeft = ::dup(0);
    if (fdLeft >= 0)
        ::close(fdLeft);
    // An EXPECT, not an ASSERT: leaving the test here would keep the lowered limit in force for
    // the tests that follow.
    EXPECT_LT(fdLeft, 0) << "the descriptors never ran out";
    EXPECT_TRUE(server.IsListening());
    // Closing the client ends and restoring the limit come before Execute, whose client needs a
    // descriptor for its own socket.
    idle.clear();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_TRUE(Execute("[open(\"after\")]"));
    EXPECT_EQ(m_commands, std::vector<std::string>{"[open(\"after\")]"});
}

// Connections that never send cannot fill the channel: the one idle longest
// makes room, and the newest request is served.
TEST_F(DdeChannelTest, idleConnectionsMakeRoomForANewRequest) {
    CDdeServer server("EDITOR", "system");
    ASSERT_TRUE(server.Listen(Recorder()));
    std::vector<std::unique_ptr<CLocalSocket>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<CLocalSocket>());
        ASSERT_TRUE(idle.back()->Connect(server.GetSocketPath().str(), CLocalSocket::DeadlineIn(5000)));
        // Events are processed after each connection so that the channel accepts it; otherwise the
        // connections would pile up in the listen queue and not count as idle ones it holds.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(Execute("[open(\"x\")]"));
    EXPECT_EQ(m_commands.size(), 1u);
    // The first idle connection was ended by the channel.
    char ch = 0;
    EXPECT_EQ(idle.front()->Receive(&ch, 1, CLocalSocket::DeadlineIn(5000)), 0);
}

TEST(DdeRequest, aRequestIsTakenOnlyWhenWholeAndOneAtATime) {
    // Two requests back to back in one buffer, as a stream socket may deliver them.
    std::string bytes = DdeRequest{"system", "[a]"}.Encode() + DdeRequest{"system", "[b]"}.Encode();
    // Six bytes are the four of the length and two of the body, so the request is incomplete but
    // not wrong.
    std::string partial = bytes.substr(0, 6);
    // Starts as true so that the check below proves Decode clears it for a request that is merely
    // incomplete.
    bool bBad = true;
    EXPECT_FALSE(DdeRequest::Decode(partial, &bBad));
    EXPECT_FALSE(bBad);
    // The bytes of an incomplete request stay in the buffer, where the rest can be appended.
    EXPECT_EQ(partial.size(), 6u);
    // Decode takes the first request's bytes out of the buffer and leaves the second's, so the
    // same call then yields "[b]" and empties it.
    std::optional<DdeRequest> first = DdeRequest::Decode(bytes, &bBad);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->strCommand, "[a]");
    std::optional<DdeRequest> second = DdeRequest::Decode(bytes, &bBad);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->strCommand, "[b]");
    EXPECT_TRUE(bytes.empty());
    // A length of 3 and its three bytes: the request is whole but has no topic, so it is bad and
    // not just incomplete. The size of 7 is given because the literal starts with zero bytes,
    // which would otherwise end the string at once.
    std::string noTopic = std::string("\0\0\0\3abc", 7);
    EXPECT_FALSE(DdeRequest::Decode(noTopic, &bBad));
    EXPECT_TRUE(bBad);
}

} // namespace
