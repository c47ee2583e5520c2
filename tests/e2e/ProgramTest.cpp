// The real program on the offscreen platform: a command line and the
// settings it leaves at its end.

#include "ProgramFixture.h"

#include <filesystem>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ProgramTest = ProgramFixture;

TEST_F(ProgramTest, opensTheFileOnItsCommandLineAndWritesItsSettingsWhenClosed) {
    WriteFile(m_driveC + "/notes.txt", "hello\r\n");
    Launch({"C:\\NOTES.TXT"});
    ASSERT_TRUE(WaitUntilItHandlesTermination());
    ASSERT_EQ(EndAndWait(), 0);

    std::string profile = ReadFile(m_windir + "/VELLUM.INI");
    EXPECT_NE(profile.find("[Recent File List]\r\nFile1=" + m_driveC + "/notes.txt\r\n"),
              std::string::npos)
        << profile;
    EXPECT_EQ(ReadFile(m_driveC + "/notes.txt"), "hello\r\n");
}

// A settings file that is a pipe or a device neither holds the start (a
// pipe blocks in open until a writer comes) nor feeds it without end (a
// link to /dev/zero); the program starts with its defaults and leaves the
// odd file as it was.
struct OddSettingsCase {
    const char* pszName;
    bool bFifo; // a pipe, or else a link to /dev/zero
};

class OddSettingsFileTest : public ProgramTest,
                            public ::testing::WithParamInterface<OddSettingsCase> {};

TEST_P(OddSettingsFileTest, startsAndEndsWithoutReadingIt) {
    std::string path = m_windir + "/" + GetParam().pszName;
    std::filesystem::create_directories(m_windir);
    if (GetParam().bFifo)
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else
        std::filesystem::create_symlink("/dev/zero", path);
    Launch({"/NO"});
    ASSERT_TRUE(WaitUntilItHandlesTermination());
    EXPECT_EQ(EndAndWait(), 0);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(GetParam().bFifo ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode), true);
}

INSTANTIATE_TEST_SUITE_P(Files, OddSettingsFileTest,
                         ::testing::Values(OddSettingsCase{"VELLUM.INI", true},
                                           OddSettingsCase{"REG.DAT", true},
                                           OddSettingsCase{"VELLUM.INI", false},
                                           OddSettingsCase{"REG.DAT", false}),
                         [](const auto& info) {
                             return std::string(info.param.bFifo ? "Fifo" : "DevZero") +
                                    (info.param.pszName[0] == 'V' ? "Profile" : "Registry");
                         });

// The file's inode and change time: a rewrite gives it a new inode.
std::pair<ino_t, long> StampOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000L};
}

// The start registers its file types each time; the first start writes the
// registration database once, and a start that changes nothing writes
// neither it nor the settings.
TEST_F(ProgramTest, writesTheRegistrationOnceAndAnUnchangedStartWritesNothing) {
    std::filesystem::create_directories(m_windir);
    int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, m_windir.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    Launch({"/NO"});
    ASSERT_TRUE(WaitUntilItHandlesTermination());
    ASSERT_EQ(EndAndWait(), 0);
    int nDatabaseWrites = 0;
    alignas(inotify_event) char buf[16384];
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            auto* event = reinterpret_cast<inotify_event*>(p);
            if (event->len && std::string(event->name) == "REG.DAT")
                ++nDatabaseWrites;
            p += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    EXPECT_EQ(nDatabaseWrites, 1);

    std::string database = m_windir + "/REG.DAT", profile = m_windir + "/VELLUM.INI";
    auto databaseBefore = StampOf(database), profileBefore = StampOf(profile);
    ASSERT_NE(databaseBefore.first, 0u);
    ASSERT_NE(profileBefore.first, 0u);
    Launch({"/NO"});
    ASSERT_TRUE(WaitUntilItHandlesTermination());
    ASSERT_EQ(EndAndWait(), 0);
    EXPECT_EQ(StampOf(database), databaseBefore);
    EXPECT_EQ(StampOf(profile), profileBefore);
}

// A save that a kill interrupted at the moment its new file had a name
// leaves that file and the note about it; the next start removes both.
TEST_F(ProgramTest, theStartRemovesATemporaryFileThatAKilledSaveLeft) {
    pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    WriteFile(m_driveC + "/doc.txt", "old text");
    const std::string temp = m_driveC + "/.doc.txt.vellum~Ab12Cd";
    WriteFile(temp, "new text");
    const std::string notes = m_windir + "/.saving/vellum";
    WriteFile(notes + "/" + std::to_string(dead) + "-Zy98Xw", "T\n" + temp + "\n");

    Launch({"/NO"});
    ASSERT_TRUE(WaitUntilItHandlesTermination());
    ASSERT_EQ(EndAndWait(), 0);

    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_FALSE(std::filesystem::exists(m_windir + "/.saving"));
    EXPECT_EQ(ReadFile(m_driveC + "/doc.txt"), "old text");
}

} // namespace
