// The real program on the offscreen platform: a command line and the
// settings it leaves at its end.

#include "ProgramFixture.h"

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

} // namespace
