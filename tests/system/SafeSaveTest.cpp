// A save keeps what the file is: its owner, group and permissions, its other
// names, the file the name led to; and a folder that takes no new file
// still lets a writable file be saved.

#include "platform/system/ReplaceFile.h"

#include "ChildProcess.h"
#include "TempDirs.h"

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// Saves the text with the file's own steps; the cause of a failure, or none.
int Save(const std::string& path, const std::string& text, BOOL* pInPlace = nullptr) {
    CReplaceFile file;
    CFileException error;
    if (!file.Open(path.c_str(), &error))
        return error.m_cause;
    if (pInPlace)
        *pInPlace = file.IsInPlace();
    try {
        file.Write(text.data(), text.size());
        file.Commit();
    } catch (CFileException* e) {
        std::unique_ptr<CFileException> owned(e);
        return e->m_cause;
    }
    return CFileException::none;
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder outside the test's own, which another user can enter.
class SharedFolder {
public:
    SharedFolder() {
        char pattern[] = "/tmp/vellum-shared-XXXXXX";
        if (::mkdtemp(pattern))
            m_path = pattern;
        ::chmod(m_path.c_str(), 0777);
    }
    ~SharedFolder() { fs::remove_all(m_path); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// An unprivileged child's own Windows directory, where a save keeps its
// notes; removed at the end of the child.
class ChildWindowsDirectory {
public:
    ChildWindowsDirectory() {
        char pattern[] = "/tmp/vellum-childwin-XXXXXX";
        if (::mkdtemp(pattern))
            m_path = pattern;
        ::setenv("VELLUM_WINDIR", m_path.c_str(), 1);
    }
    ~ChildWindowsDirectory() { fs::remove_all(m_path); }

private:
    std::string m_path;
};

// No name in the folder starts as a hidden temporary file does.
bool HasHiddenEntries(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string()[0] == '.')
            return true;
    return false;
}

} // namespace

class SafeSaveTest : public TempDirTest {};

TEST_F(SafeSaveTest, keepsTheOwnerGroupAndPermissionsOfAnotherUsersFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save another user's file here";
    std::string path = m_root + "/theirs.txt";
    WriteFile(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    BOOL bInPlace = TRUE;
    ASSERT_EQ(Save(path, "new", &bInPlace), CFileException::none);
    EXPECT_FALSE(bInPlace);
    struct stat st = StatOf(path);
    EXPECT_EQ(st.st_uid, kOtherUser);
    EXPECT_EQ(st.st_gid, kOtherGroup);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_FALSE(HasHiddenEntries(m_root));
}

// A user who may write a file but not give a new one its owner (a member of
// the file's group) saves it in place: the owner stays.
TEST_F(SafeSaveTest, aFileWhoseOwnerANewFileCannotHaveIsSavedInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test needs a file of another user";
    SharedFolder folder;
    std::string path = folder.Path() + "/group.txt";
    WriteFile(path, "old text");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    int code = RunUnprivileged([&] {
        ChildWindowsDirectory windir;
        BOOL bInPlace = FALSE;
        if (Save(path, "new", &bInPlace) != CFileException::none)
            return 1;
        return bInPlace ? 0 : 2;
    });
    ASSERT_EQ(code, 0);
    struct stat st = StatOf(path);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(SafeSaveTest, aFileWithAnotherHardLinkIsSavedInPlaceUnderBothNames) {
    std::string path = m_root + "/doc.txt";
    std::string other = m_root + "/other-name.txt";
    WriteFile(path, "old text, longer than the new");
    fs::create_hard_link(path, other);
    ino_t inode = StatOf(path).st_ino;
    BOOL bInPlace = FALSE;
    ASSERT_EQ(Save(path, "new", &bInPlace), CFileException::none);
    EXPECT_TRUE(bInPlace);
    EXPECT_EQ(ReadFile(other), "new");
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(StatOf(path).st_nlink, 2u);
    EXPECT_FALSE(fs::exists(m_windir + "/.saving"));
}

// Permissions bind only an unprivileged user, who cannot enter the test's
// folder: the child makes its own.
TEST_F(SafeSaveTest, aWritableFileInAReadOnlyFolderIsSavedInPlace) {
    int code = RunUnprivileged([] {
        ChildWindowsDirectory windir;
        char dir[] = "/tmp/vellum-rofolder-XXXXXX";
        if (!::mkdtemp(dir))
            return 1;
        std::string path = std::string(dir) + "/doc.txt";
        { std::ofstream(path) << "old"; }
        ::chmod(dir, 0555);
        BOOL bInPlace = FALSE;
        int cause = Save(path, "new text", &bInPlace);
        std::string text = ReadAll(path);
        ::chmod(dir, 0755);
        fs::remove_all(dir);
        if (cause != CFileException::none)
            return 2;
        if (!bInPlace)
            return 3;
        return text == "new text" ? 0 : 4;
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot drop privileges";
    EXPECT_EQ(code, 0);
}

TEST_F(SafeSaveTest, aFailedWriteInPlacePutsTheOldContentsBack) {
    std::string disk = m_root + "/disk";
    fs::create_directory(disk);
    std::string windir = m_windir;
    int code = RunOnTinyDisk(disk.c_str(), [&] {
        std::string path = disk + "/doc.txt";
        { std::ofstream(path) << "old text"; }
        ::link(path.c_str(), (disk + "/second.txt").c_str());
        if (Save(path, std::string(64 * 1024, 'x')) != CFileException::diskFull)
            return 1;
        if (ReadAll(path) != "old text")
            return 2;
        return fs::exists(windir + "/.saving") ? 3 : 0;
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot mount a small file system here";
    EXPECT_EQ(code, 0);
}

// The new contents have no name in the folder until they take the file's.
TEST_F(SafeSaveTest, theNewContentsHaveNoNameBeforeCommit) {
    int probe = ::open(m_root.c_str(), O_TMPFILE | O_RDWR, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the file system has no unnamed files";
    ::close(probe);
    std::string path = m_root + "/doc.txt";
    WriteFile(path, "old");
    CReplaceFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    file.Write("new", 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_root), fs::directory_iterator()), 2);
    file.Commit();
    EXPECT_EQ(ReadFile(path), "new");
}

// A name that now leads to another file (the file moved away and a link put
// in its place) is seen as another file, so that the caller can ask.
TEST_F(SafeSaveTest, tellsWhichFileTheNameLeadsToNow) {
    std::string path = m_root + "/doc.txt";
    std::string elsewhere = m_root + "/elsewhere.txt";
    WriteFile(path, "mine");
    WriteFile(elsewhere, "someone else's");
    CFileIdentity opened;
    {
        CReplaceFile file;
        ASSERT_TRUE(file.Open(path.c_str()));
        opened = file.GetIdentity();
    }
    ASSERT_TRUE(opened.IsKnown());
    fs::rename(path, m_root + "/moved.txt");
    fs::create_symlink(elsewhere, path);
    CReplaceFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    EXPECT_NE(file.GetIdentity(), opened);
    EXPECT_EQ(file.GetIdentity().ino, StatOf(elsewhere).st_ino);
    file.Abort();
    EXPECT_EQ(ReadFile(elsewhere), "someone else's");
}

// Where links are protected, root does not follow another user's link in a
// shared sticky folder; neither does a save.
TEST_F(SafeSaveTest, followsALinkOnlyWhereTheKernelWould) {
    std::string setting = ReadAll("/proc/sys/fs/protected_symlinks");
    if (::geteuid() != 0 || setting.empty() || setting[0] != '1')
        GTEST_SKIP() << "needs root and protected links";
    SharedFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 01777), 0);
    std::string target = m_root + "/root-only.txt";
    WriteFile(target, "root's");
    std::string link = folder.Path() + "/doc.txt";
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherGroup), 0);
    EXPECT_EQ(Save(link, "overwritten"), CFileException::accessDenied);
    EXPECT_EQ(ReadFile(target), "root's");
    EXPECT_TRUE(fs::is_symlink(link));
}

// Without /proc an unnamed file could not be given its name: the new file
// has a hidden name of this program's from the start, and none is left.
TEST_F(SafeSaveTest, withoutUnnamedFilesTheNewFileHasAHiddenNameUntilTheRename) {
    std::string folder = m_root + "/docs";
    fs::create_directory(folder);
    int code = RunWithoutProc([&] {
        std::string path = folder + "/new.txt";
        CReplaceFile file;
        if (!file.Open(path.c_str()))
            return 1;
        file.Write("new", 3);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        if (names.size() != 1 || names[0].rfind(".new.txt.", 0) != 0 ||
            names[0].find("~") == std::string::npos)
            return 2;
        file.Commit();
        if (ReadAll(path) != "new")
            return 3;
        if (std::distance(fs::directory_iterator(folder), fs::directory_iterator()) != 1)
            return 4;
        return fs::exists(m_windir + "/.saving") ? 5 : 0;
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot hide /proc here";
    EXPECT_EQ(code, 0);
}
