// The editor killed at random moments while it saves, again and again, as
// a crash or a forced end would: the file is always one of the texts that
// were saved, whole, and the next start leaves nothing beside it.

#include "ProgramFixture.h"
#include "XServer.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

class SaveKillTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!m_xserver.Start())
            GTEST_SKIP() << "no Xvfb on this machine";
    }

    // Whether the text is the first one with some letters typed before it.
    static bool IsASavedText(const std::string& text, const std::string& first) {
        std::size_t nTyped = text.size() - first.size();
        return text.size() >= first.size() && text.compare(nTyped, std::string::npos, first) == 0 &&
               text.find_first_not_of('x') >= nTyped;
    }

    XServer m_xserver;
};

TEST_F(SaveKillTest, aKillDuringSavingLeavesAWholeSavedTextAndTheNextStartNothingElse) {
    const std::string folder = m_driveC + "/docs";
    const std::string path = folder + "/doc.txt";
    std::string first;
    for (int i = 0; i < 1500; ++i)
        first += "line " + std::to_string(i) + " of the document\r\n";
    WriteFile(path, first);
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string before = ReadFile(path);
        Launch({path}, m_xserver.Display());
        const std::string window = m_xserver.WaitForWindowOf(m_pid);
        ASSERT_FALSE(window.empty());
        ASSERT_TRUE(m_xserver.WaitForTitle(window, "doc.txt"));
        m_xserver.XDoTool({"windowfocus", window});
        // Each letter typed changes the text and Ctrl+S saves it whole.
        std::thread typing([&] {
            m_xserver.XDoTool({"key", "--delay", "30", "x", "ctrl+s", "x", "ctrl+s", "x", "ctrl+s",
                               "x", "ctrl+s", "x", "ctrl+s", "x", "ctrl+s", "x", "ctrl+s"});
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 400));
        EXPECT_EQ(EndAndWait(SIGKILL, 30), -1) << "the program ended by itself";
        typing.join();

        std::string text = ReadFile(path);
        ASSERT_TRUE(IsASavedText(text, first)) << text.size() << " bytes";
        ASSERT_GE(text.size(), before.size());

        Launch({"/NO"});
        ASSERT_TRUE(WaitUntilItHandlesTermination());
        ASSERT_EQ(EndAndWait(), 0);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_FALSE(std::filesystem::exists(m_windir + "/.saving/vellum"));
    }
    // The keys reached the program: it did save, between the kills.
    EXPECT_GT(ReadFile(path).size(), first.size());
}

} // namespace
