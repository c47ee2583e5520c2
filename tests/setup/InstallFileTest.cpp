// Installing one file of the file table: the expansion into the chosen
// directory, the destination's name as the directory was typed, and the
// replacement that never loses a file installed before.

#include "platform/system/DosPath.h"
#include "setup/Install.h"
#include "setup/SetupIds.h"
#include "tests/setup/SetupTestSupport.h"

#include <filesystem>

namespace {

using Names = std::vector<std::string>;

class InstallFileTest : public SetupDiskTest {};

TEST_F(InstallFileTest, expandsTheCompressedFileIntoTheDirectoryByteForByte) {
    const std::string program(70000, 'x');
    PutOnDisk("VELLUM.EX_", program + "the end", true, true);
    ASSERT_TRUE(MakeOneDirectory("C:\\VELLUM"));

    InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:\\VELLUM");

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.EXE"), program + "the end");
    EXPECT_EQ(ListDirectory(m_driveC + "/VELLUM"), Names{"VELLUM.EXE"});
}

TEST_F(InstallFileTest, copiesAFileThatIsNotCompressedUnchanged) {
    PutOnDisk("VELLUM.HL_", "plain help text", false);

    InstallFile("VELLUM.HL_", "VELLUM.HLP", m_driveC.c_str());

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM.HLP"), "plain help text");
}

TEST_F(InstallFileTest, givesTheExecutePermissionOnlyToFilesThatHaveItOnTheDisk) {
    PutOnDisk("VELLUM.EX_", "program", true, true);
    PutOnDisk("VELLUM.HL_", "help", true, false);

    InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:");
    InstallFile("VELLUM.HL_", "VELLUM.HLP", "C:");

    EXPECT_TRUE(IsExecutable(m_driveC + "/VELLUM.EXE"));
    EXPECT_FALSE(IsExecutable(m_driveC + "/VELLUM.HLP"));
}

TEST_F(InstallFileTest, overwritesAnInstalledFileWithoutAQuestion) {
    WriteFile(m_driveC + "/VELLUM/VELLUM.EXE", "an older program that was longer");
    PutOnDisk("VELLUM.EX_", "new program");

    InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:\\VELLUM");

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.EXE"), "new program");
    EXPECT_EQ(ListDirectory(m_driveC + "/VELLUM"), Names{"VELLUM.EXE"});
}

// A source that is missing, or whose compressed data is cut short or claims
// more than it holds, must leave the installed file exactly as it was and
// no temporary file behind.
TEST_F(InstallFileTest, keepsTheInstalledFileWhenTheSourceIsMissingOrDamaged) {
    const std::string whole = Compressed(std::string(5000, 'a') + "tail of the new file", 'E');
    struct Case {
        const char* name;
        std::string diskBytes; // empty: no file on the disk
    } cases[] = {
        {"missing", ""},
        {"cut in the header", whole.substr(0, 9)},
        {"cut in the data", whole.substr(0, whole.size() - 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(m_driveC + "/VELLUM/VELLUM.EXE", "installed before");
        std::filesystem::remove(m_disk + "/VELLUM.EX_");
        if (!c.diskBytes.empty())
            WriteFile(m_disk + "/VELLUM.EX_", c.diskBytes);

        InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:\\VELLUM");

        EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.EXE"), "installed before");
        EXPECT_EQ(ListDirectory(m_driveC + "/VELLUM"), Names{"VELLUM.EXE"});
    }
}

TEST_F(InstallFileTest, skipsAFileWhoseDirectoryDoesNotExist) {
    PutOnDisk("VELLUM.EX_", "program");

    InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:\\NEW\\LEVELS");

    EXPECT_EQ(ListDirectory(m_driveC), Names{});
}

TEST_F(InstallFileTest, findsTheInstalledDirectoryWithoutRegardToCase) {
    std::filesystem::create_directory(m_driveC + "/Vellum");
    PutOnDisk("VELLUM.HL_", "help");

    InstallFile("vellum.hl_", "VELLUM.HLP", "c:\\VELLUM");

    EXPECT_EQ(ReadFile(m_driveC + "/Vellum/VELLUM.HLP"), "help");
}

// The directory is used exactly as it was typed: the destination is the
// text, a backslash and the name, and the DOS path rules decide where that
// lands. An empty directory names the root of the host's file system, the
// one "current drive" that a path without a drive letter has here.
TEST_F(InstallFileTest, joinsTheDirectoryAsTypedWithABackslash) {
    struct Case {
        const char* dir;
        const char* destination;
        std::string host;
    } cases[] = {
        {"C:\\VELLUM", "C:\\VELLUM\\VELLUM.EXE", m_driveC + "/VELLUM/VELLUM.EXE"},
        {"C:\\VELLUM\\", "C:\\VELLUM\\\\VELLUM.EXE", m_driveC + "/VELLUM/VELLUM.EXE"},
        {"", "\\VELLUM.EXE", "/VELLUM.EXE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        const CString destination = InstallPath(c.dir, "VELLUM.EXE");
        EXPECT_EQ(destination.str(), c.destination);
        EXPECT_EQ(ResolveDosPath(destination).str(), c.host);
    }
}

TEST_F(InstallFileTest, installsIntoADirectoryTypedWithATrailingBackslash) {
    PutOnDisk("VELLUM.EX_", "program");
    ASSERT_TRUE(MakeOneDirectory("C:\\VELLUM\\"));

    InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:\\VELLUM\\");

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.EXE"), "program");
}

TEST_F(InstallFileTest, installsAPairOfTheFileTableUnderItsInstalledName) {
    PutOnDisk("CTL3DV2.DL_", "library");

    InstallPair(IDS_FILE_CTL3D, "C:");

    EXPECT_EQ(ReadFile(m_driveC + "/CTL3DV2.DLL"), "library");
}

TEST_F(InstallFileTest, makesOneDirectoryButNeverItsParents) {
    EXPECT_TRUE(MakeOneDirectory("C:\\VELLUM"));
    EXPECT_TRUE(std::filesystem::is_directory(m_driveC + "/VELLUM"));
    EXPECT_FALSE(MakeOneDirectory("C:\\VELLUM")) << "it exists already";
    EXPECT_FALSE(MakeOneDirectory("C:\\FIRST\\SECOND"));
    EXPECT_FALSE(std::filesystem::exists(m_driveC + "/FIRST"));
}

} // namespace
