/*
 * Checks where HelpFileLocator::Find looks for a help file and which forms of name it takes. The
 * fixture builds on HelpTestDirs, adds a program folder and a PATH folder under the test root, and
 * puts PATH back afterwards. The tests place small files and compare the returned path, where an
 * empty string means that nothing was found.
 */
#include "platform/help/HelpFileLocator.h"

#include "HelpTestDirs.h"

namespace {

class HelpFileLocatorTest : public HelpTestDirs {
protected:
    void SetUp() override {
        HelpTestDirs::SetUp();
        m_program = m_root + "/bin";
        m_pathDir = m_root + "/path";
        std::filesystem::create_directories(m_program);
        std::filesystem::create_directories(m_pathDir);
        // The old PATH is kept for TearDown. The new one puts a missing folder and an empty entry
        // ahead of the real one, so the search has to get past both.
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        ::setenv("PATH", (m_root + "/nothing::" + m_pathDir).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", m_oldPath.c_str(), 1);
        HelpTestDirs::TearDown();
    }

    std::string m_program;
    std::string m_pathDir;
    std::string m_oldPath;
};

// Beside the program is where the installer puts it; the share folder beside
// the program's bin folder is where an installed build puts it.
TEST_F(HelpFileLocatorTest, looksBesideTheProgramThenInTheWindowsAndSystemDirectoriesThenOnPath) {
    std::filesystem::create_directories(m_root + "/share/app");
    const std::string places[] = {m_program + "/app.hlp", m_root + "/share/app/app.hlp",
                                  m_windir + "/app.hlp", m_windir + "/SYSTEM/app.hlp",
                                  m_pathDir + "/app.hlp"};
    for (const std::string& place : places)
        WriteFile(place, "x");
    // All five copies exist at first, and each round removes the one just found, so the next place
    // in order must win.
    for (const std::string& place : places) {
        EXPECT_EQ(HelpFileLocator::Find("app.hlp", m_program), place);
        std::filesystem::remove(place);
    }
    EXPECT_EQ(HelpFileLocator::Find("app.hlp", m_program), "");
}

TEST_F(HelpFileLocatorTest, matchesABareNameWithoutRegardToCase) {
    WriteFile(m_windir + "/VELLUM.HLP", "x");
    EXPECT_EQ(HelpFileLocator::Find("vellum.hlp", m_program), m_windir + "/VELLUM.HLP");
}

// A folder of the name in another case is no help file, and hides none.
TEST_F(HelpFileLocatorTest, aFolderOfTheNameInAnotherCaseIsPassedOver) {
    std::filesystem::create_directories(m_windir + "/APP.HLP");
    WriteFile(m_windir + "/app.hlp", "x");
    EXPECT_EQ(HelpFileLocator::Find("App.hlp", m_program), m_windir + "/app.hlp");
}

TEST_F(HelpFileLocatorTest, takesANameWithADirectoryAsGivenInHostOrDosForm) {
    WriteFile(m_driveC + "/DOCS/HELP.HLP", "x");
    // This file of the same bare name would turn up if the directory in the name were ignored.
    WriteFile(m_program + "/help.hlp", "x");
    EXPECT_EQ(HelpFileLocator::Find(m_driveC + "/DOCS/HELP.HLP", m_program),
              m_driveC + "/DOCS/HELP.HLP");
    // The drive letter maps to the test's drive C folder, and the rest matches without regard to
    // case.
    EXPECT_EQ(HelpFileLocator::Find("C:\\docs\\help.hlp", m_program), m_driveC + "/DOCS/HELP.HLP");
    // A name with a directory is not looked for elsewhere.
    EXPECT_EQ(HelpFileLocator::Find(m_root + "/other/help.hlp", m_program), "");
}

TEST_F(HelpFileLocatorTest, findsNothingForAMissingFileADirectoryOrAnEmptyName) {
    std::filesystem::create_directories(m_program + "/dir.hlp");
    EXPECT_EQ(HelpFileLocator::Find("missing.hlp", m_program), "");
    EXPECT_EQ(HelpFileLocator::Find("dir.hlp", m_program), "");
    EXPECT_EQ(HelpFileLocator::Find("", m_program), "");
    EXPECT_EQ(HelpFileLocator::Find("..", m_program), "");
}

} // namespace
