// "cmake --install" into a fresh prefix, as a user installs Vellum, and what
// the desktop then finds there.

#include "platform/help/HelpFileLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the real install command once into a new temporary folder and then checks the resulting
// tree. The suite set-up makes the folder, runs the command through the shell and keeps its
// status; the set-up of each test stops the test unless that status is zero. The tests then look
// only at files under the shared prefix, either for their presence or for lines in their text, so
// they must leave the tree unchanged for one another.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/vellum-install-XXXXXX";
        // mkdtemp writes the chosen name into the array, so it cannot be a string literal. A
        // failure here leaves the status at -1, which makes SetUp fail every test.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        s_prefix = pattern;
        // The single quotes keep paths with blanks as single arguments for the shell.
        const std::string command = std::string("'") + VELLUM_CMAKE + "' --install '" +
                                    VELLUM_BUILD_DIR + "' --prefix '" + s_prefix +
                                    "' >/dev/null 2>&1";
        s_nInstallStatus = std::system(command.c_str());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_prefix); }

    void SetUp() override { ASSERT_EQ(s_nInstallStatus, 0) << "cmake --install failed"; }

    static std::filesystem::path Installed(const std::string& relative) {
        return std::filesystem::path(s_prefix) / relative;
    }

    static inline std::string s_prefix;
    static inline int s_nInstallStatus = -1;
};

TEST_F(InstallTest, putsTheProgramsTheHelpFileAndTheIconInTheirPlaces) {
    for (const char* pszFile :
         {"bin/vellum", "bin/vellum-help", "share/vellum/vellum.hlp",
          "share/icons/hicolor/32x32/apps/vellum.png", "share/applications/vellum.desktop",
          "share/mime/packages/vellum.xml"})
        EXPECT_TRUE(std::filesystem::is_regular_file(Installed(pszFile))) << pszFile;
    EXPECT_FALSE(std::filesystem::exists(Installed("bin/vellum.hlp")));
    // The editor asks for its help file from its own folder, bin/.
    EXPECT_EQ(HelpFileLocator::Find("vellum.hlp", Installed("bin").string()),
              Installed("share/vellum/vellum.hlp").string());
}

TEST_F(InstallTest, theDesktopEntryNamesItsIconAndTypesThatTheInstalledDatabaseDefines) {
    const std::string entry = ReadFile(Installed("share/applications/vellum.desktop"));
    // The newlines on both sides make this match a whole line, not the start of a longer icon
    // name.
    EXPECT_NE(entry.find("\nIcon=vellum\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=text/plain;text/x-ini;text/x-msdos-batch;\n"),
              std::string::npos)
        << entry;
    // The database is rebuilt at install with our types in it.
    const std::string globs = ReadFile(Installed("share/mime/globs2"));
    // The search text starts at the colon, so the weight that begins each line of globs2 does not
    // matter.
    EXPECT_NE(globs.find(":text/x-ini:*.ini"), std::string::npos) << globs;
    EXPECT_NE(globs.find(":text/x-msdos-batch:*.bat"), std::string::npos) << globs;
}

} // namespace
