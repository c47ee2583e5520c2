#include "platform/system/DosPath.h"
#include "platform/system/WindowsDirectory.h"

#include "TempDirs.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The tests change HOME and XDG_CONFIG_HOME; each test runs in a process of
// its own under CTest, and the fixture puts them back for a run of the whole
// program.
class EnvironmentTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        Save("HOME", &m_home);
        Save("XDG_CONFIG_HOME", &m_config);
    }
    void TearDown() override {
        Restore("HOME", m_home);
        Restore("XDG_CONFIG_HOME", m_config);
        TempDirTest::TearDown();
    }

private:
    static void Save(const char* name, std::optional<std::string>* pValue) {
        if (const char* value = std::getenv(name))
            *pValue = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::optional<std::string> m_home;
    std::optional<std::string> m_config;
};

class DosPathTest : public EnvironmentTest {};

TEST_F(DosPathTest, resolvesDriveCWithoutRegardToCase) {
    WriteFile(m_driveC + "/config.sys", "");
    WriteFile(m_driveC + "/Windows/System/Ctl3dv2.dll", "");
    WriteFile(m_driveC + "/dos/readme.txt", "");
    struct Case {
        const char* dos;
        std::string host;
    } cases[] = {
        {"C:\\CONFIG.SYS", m_driveC + "/config.sys"},
        {"c:\\config.sys", m_driveC + "/config.sys"},
        {"C:/Config.Sys", m_driveC + "/config.sys"},
        {"C:\\WINDOWS\\SYSTEM\\CTL3DV2.DLL", m_driveC + "/Windows/System/Ctl3dv2.dll"},
        {"C:\\DOS\\..\\CONFIG.SYS", m_driveC + "/config.sys"},
        {"C:\\.\\DOS\\README.TXT", m_driveC + "/dos/readme.txt"},
        // The root of a drive has no parent, as on DOS.
        {"C:\\..\\..\\CONFIG.SYS", m_driveC + "/config.sys"},
        {"C:\\", m_driveC},
        // Missing components are kept as typed, the existing ones resolved.
        {"C:\\DOS\\NEW\\FILE.TXT", m_driveC + "/dos/NEW/FILE.TXT"},
        {"C:\\AUTOEXEC.BAT", m_driveC + "/AUTOEXEC.BAT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveDosPath(c.dos).str(), c.host) << c.dos;
}

TEST_F(DosPathTest, prefersTheExactNameThenTheFirstInSortedOrder) {
    WriteFile(m_driveC + "/readme.txt", "");
    WriteFile(m_driveC + "/ReadMe.txt", "");
    WriteFile(m_driveC + "/README.TXT", "");
    EXPECT_EQ(ResolveDosPath("C:\\ReadMe.txt").str(), m_driveC + "/ReadMe.txt");
    EXPECT_EQ(ResolveDosPath("C:\\Readme.Txt").str(), m_driveC + "/README.TXT");
}

// The Windows directory's files have DOS names too: below it, the names of a
// DOS path resolve without regard to case; a host path, the directory's own
// path and everything outside it stay as given.
TEST_F(DosPathTest, resolvesNamesInTheWindowsDirectoryWithoutRegardToCase) {
    WriteFile(m_windir + "/Win.ini", "");
    WriteFile(m_windir + "/SYSTEM/Ctl3dv2.dll", "");
    WriteFile(m_root + "/elsewhere/Win.ini", "");
    struct Case {
        std::string given;
        std::string host;
    } cases[] = {
        {m_windir + "\\win.ini", m_windir + "/Win.ini"},
        {m_windir + "\\system\\CTL3DV2.DLL", m_windir + "/SYSTEM/Ctl3dv2.dll"},
        {m_windir + "/SYSTEM\\ctl3dv2.DLL", m_windir + "/SYSTEM/Ctl3dv2.dll"},
        // A host path names just that file, as a file dialog gives it.
        {m_windir + "/WIN.INI", m_windir + "/WIN.INI"},
        // A name that matches nothing keeps its case: a new file gets it.
        {m_windir + "\\SYSTEM.INI", m_windir + "/SYSTEM.INI"},
        // Climbing out is the kernel's affair, and so is the world outside.
        {m_windir + "\\SYSTEM\\..\\win.ini", m_windir + "/SYSTEM/../win.ini"},
        {m_root + "/elsewhere\\win.ini", m_root + "/elsewhere/win.ini"},
        {m_windir + "x\\win.ini", m_windir + "x/win.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveDosPath(c.given.c_str()).str(), c.host) << c.given;
    EXPECT_EQ(AfxFullPath((m_windir + "\\win.ini").c_str()).str(), m_windir + "/Win.ini");
    EXPECT_EQ(AfxFullPath((m_windir + "/win.ini").c_str()).str(), m_windir + "/win.ini");
}

// Every entry of the name counts, whatever it is: a folder or a pipe is as
// much the name's entry as a file, for its user to take or refuse.
TEST_F(DosPathTest, findsEveryEntryOfANameExactFirstThenInSortedOrder) {
    WriteFile(m_root + "/dir/readme.txt", "");
    WriteFile(m_root + "/dir/other.txt", "");
    fs::create_directory(m_root + "/dir/README.TXT");
    ASSERT_EQ(::mkfifo((m_root + "/dir/ReadMe.txt").c_str(), 0600), 0);
    const std::string dir = m_root + "/dir";
    EXPECT_EQ(FindNamesNoCase(dir.c_str(), "readme.TXT"),
              (std::vector<CString>{"README.TXT", "ReadMe.txt", "readme.txt"}));
    EXPECT_EQ(FindNamesNoCase(dir.c_str(), "readme.txt"),
              (std::vector<CString>{"readme.txt", "README.TXT", "ReadMe.txt"}));
    EXPECT_TRUE(FindNamesNoCase(dir.c_str(), "none.txt").empty());
    EXPECT_TRUE(FindNamesNoCase((dir + "/missing").c_str(), "readme.txt").empty());
}

TEST_F(DosPathTest, turnsBackslashesOfHostPathsIntoSeparators) {
    EXPECT_EQ(ResolveDosPath("notes\\todo.txt").str(), "notes/todo.txt");
    EXPECT_EQ(ResolveDosPath("/tmp/x.txt").str(), "/tmp/x.txt");
}

// "\\NAME" is on the current drive, as on DOS; "/NAME" stays a host path.
TEST_F(DosPathTest, aRootWithoutADriveLetterIsOnTheCurrentDrive) {
    fs::create_directories(m_driveC + "/Work");
    fs::create_directories(m_root + "/elsewhere");
    std::string previous = fs::current_path();
    struct Case {
        std::string cwd;
        const char* path;
        std::string host;
    } cases[] = {
        {m_driveC + "/Work", "\\VELLUM.EXE", m_driveC + "/VELLUM.EXE"},
        {m_driveC + "/Work", "\\work\\a.txt", m_driveC + "/Work/a.txt"},
        {m_driveC, "\\VELLUM.EXE", m_driveC + "/VELLUM.EXE"},
        {m_driveC + "/Work", "/VELLUM.EXE", "/VELLUM.EXE"},
        {m_root + "/elsewhere", "\\VELLUM.EXE", "/VELLUM.EXE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cwd + " " + c.path);
        fs::current_path(c.cwd);
        EXPECT_EQ(ResolveDosPath(c.path).str(), c.host);
    }
    fs::current_path(previous);
}

TEST_F(DosPathTest, leavesAnUnmappedDriveAsTyped) {
    EXPECT_EQ(GetDriveRoot('Q').str(), "");
    EXPECT_EQ(ResolveDosPath("Q:\\DATA.TXT").str(), "Q:\\DATA.TXT");
}

TEST_F(DosPathTest, mapsDriveCToTheHomeDirectoryByDefault) {
    ::unsetenv("VELLUM_DRIVE_C");
    ::setenv("HOME", (m_root + "/home/").c_str(), 1);
    EXPECT_EQ(GetDriveRoot('c').str(), m_root + "/home");
    ::setenv("VELLUM_DRIVE_C", (m_driveC + "/").c_str(), 1);
    EXPECT_EQ(GetDriveRoot('C').str(), m_driveC);
}

TEST_F(DosPathTest, fullPathFoldsDotsFromTheCurrentDirectory) {
    fs::create_directories(m_root + "/work/sub");
    std::string previous = fs::current_path();
    fs::current_path(m_root + "/work");
    std::string cwd = fs::current_path();
    EXPECT_EQ(AfxFullPath("sub\\..\\a.txt").str(), cwd + "/a.txt");
    EXPECT_EQ(AfxFullPath("./sub//b.txt").str(), cwd + "/sub/b.txt");
    EXPECT_EQ(AfxFullPath("/x/./y/../z.txt").str(), "/x/z.txt");
    EXPECT_EQ(AfxFullPath("C:\\CONFIG.SYS").str(), m_driveC + "/CONFIG.SYS");
    fs::current_path(previous);
}

class WindowsDirectoryTest : public EnvironmentTest {};

TEST_F(WindowsDirectoryTest, createsTheDirectoryPrivatelyOnFirstUse) {
    ASSERT_FALSE(fs::exists(m_windir));
    EXPECT_EQ(GetWindowsDirectory().str(), m_windir);
    struct stat st;
    ASSERT_EQ(::stat(m_windir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(GetSystemDirectory().str(), m_windir + "/SYSTEM");
    EXPECT_TRUE(fs::is_directory(m_windir + "/SYSTEM"));
}

TEST_F(WindowsDirectoryTest, fallsBackToTheConfigurationDirectory) {
    ::unsetenv("VELLUM_WINDIR");
    ::setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
    EXPECT_EQ(GetWindowsDirectory().str(), m_root + "/config/vellum");
    // A relative configuration directory is not valid and is ignored.
    ::setenv("HOME", (m_root + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(GetWindowsDirectory().str(), m_root + "/home/.config/vellum");
    EXPECT_TRUE(fs::is_directory(m_root + "/home/.config/vellum"));
}
