// Installing one file of the file table: the expansion into the chosen
// directory, the destination's name as the directory was typed, and the
// replacement that never loses a file installed before.

#include "platform/system/DosPath.h"
#include "platform/system/SaveJournal.h"
#include "setup/Install.h"
#include "setup/InstallTarget.h"
#include "setup/SetupIds.h"
#include "tests/setup/SetupTestSupport.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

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

// Only a name that does not end in "_" may hold a file that is not compressed.
TEST_F(InstallFileTest, copiesAFileThatIsNotCompressedUnchanged) {
    PutOnDisk("VELLUM.HLP", "plain help text", false);

    EXPECT_EQ(InstallFile("VELLUM.HLP", "VELLUM.HLP", m_driveC.c_str()), 0u);

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM.HLP"), "plain help text");
}

// A name ending in "_" says the file is compressed: one that is not (its
// magic damaged, or plain bytes) is damaged, and the program installed
// before stays as it was.
TEST_F(InstallFileTest, aDamagedCompressedFileLeavesTheInstalledProgram) {
    std::string damaged = Compressed("the new program", 'E');
    damaged[1] = 'X';
    for (const std::string& bytes : {damaged, std::string("MZ plain bytes of a program")}) {
        WriteFile(m_driveC + "/VELLUM/VELLUM.EXE", "installed before");
        WriteFile(m_disk + "/VELLUM.EX_", bytes);

        EXPECT_EQ(InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:\\VELLUM"), IDS_FAILED_DAMAGED);

        EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.EXE"), "installed before");
        EXPECT_EQ(ListDirectory(m_driveC + "/VELLUM"), Names{"VELLUM.EXE"});
    }
}

// Each file that is not installed is named, with why, for the notice.
TEST_F(InstallFileTest, aPairThatFailsNamesItsDestinationAndWhy) {
    WriteFile(m_disk + "/VELLUM.EX_", "not compressed");
    PutOnDisk("CTL3DV2.DL_", "library");
    CString strFailures;

    InstallPair(IDS_FILE_PROGRAM, "C:\\VELLUM", &strFailures);
    InstallPair(IDS_FILE_HELP, "C:\\VELLUM", &strFailures);
    InstallPair(IDS_FILE_CTL3D, "C:\\NO\\SUCH", &strFailures);
    InstallPair(IDS_FILE_CTL3D, "C:", &strFailures);

    EXPECT_EQ(strFailures.str(),
              "C:\\VELLUM\\VELLUM.EXE: VELLUM.EX_ on the distribution disk is damaged.\n"
              "C:\\VELLUM\\VELLUM.HLP: VELLUM.HL_ is not on the distribution disk.\n"
              "C:\\NO\\SUCH\\CTL3DV2.DLL: the file cannot be written there (the folder is "
              "missing or full, or you may not write to it).\n");
    EXPECT_EQ(ReadFile(m_driveC + "/CTL3DV2.DLL"), "library");
}

// A copy killed half-way leaves a temporary file, which the installer's
// next start removes.
TEST_F(InstallFileTest, theNextStartRemovesTheTemporaryFileOfAKilledCopy) {
    std::filesystem::create_directory(m_driveC + "/VELLUM");
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        CInstallTarget target("C:\\VELLUM\\VELLUM.EXE");
        if (target.Create())
            std::ofstream(target.GetTempPath().str()) << "half a program";
        ::raise(SIGKILL);
    }
    ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
    ASSERT_EQ(ListDirectory(m_driveC + "/VELLUM").size(), 1u);

    CSaveJournal::Recover();

    EXPECT_EQ(ListDirectory(m_driveC + "/VELLUM"), Names{});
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
// lands. An empty directory names the root of the current drive: here the
// disk's folder lies on no drive, so it is the host's root (a start from a
// folder on C: puts the files in C:\\).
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

// Started from a folder on drive C:, an empty path installs into C:\\.
TEST_F(InstallFileTest, anEmptyPathInstallsIntoTheRootOfTheCurrentDrive) {
    const std::string disk = m_driveC + "/DISK";
    std::filesystem::create_directory(disk);
    std::filesystem::rename(m_disk, disk + "/files");
    std::filesystem::current_path(disk + "/files");
    WriteFile(disk + "/files/VELLUM.EX_", Compressed("program", 'E'));

    EXPECT_EQ(InstallFile("VELLUM.EX_", "VELLUM.EXE", ""), 0u);

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM.EXE"), "program");
}

TEST_F(InstallFileTest, installsIntoADirectoryTypedWithATrailingBackslash) {
    PutOnDisk("VELLUM.EX_", "program");
    ASSERT_TRUE(MakeOneDirectory("C:\\VELLUM\\"));

    InstallFile("VELLUM.EX_", "VELLUM.EXE", "C:\\VELLUM\\");

    EXPECT_EQ(ReadFile(m_driveC + "/VELLUM/VELLUM.EXE"), "program");
}

TEST_F(InstallFileTest, installsAPairOfTheFileTableUnderItsInstalledName) {
    PutOnDisk("CTL3DV2.DL_", "library");

    CString strFailures;
    InstallPair(IDS_FILE_CTL3D, "C:", &strFailures);

    EXPECT_EQ(ReadFile(m_driveC + "/CTL3DV2.DLL"), "library");
    EXPECT_EQ(strFailures, "");
}

TEST_F(InstallFileTest, makesOneDirectoryButNeverItsParents) {
    EXPECT_TRUE(MakeOneDirectory("C:\\VELLUM"));
    EXPECT_TRUE(std::filesystem::is_directory(m_driveC + "/VELLUM"));
    EXPECT_FALSE(MakeOneDirectory("C:\\VELLUM")) << "it exists already";
    EXPECT_FALSE(MakeOneDirectory("C:\\FIRST\\SECOND"));
    EXPECT_FALSE(std::filesystem::exists(m_driveC + "/FIRST"));
}

} // namespace
