// The real program on the offscreen platform: a command line and the
// settings it leaves at its end.

#include "ProgramFixture.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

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

} // namespace
