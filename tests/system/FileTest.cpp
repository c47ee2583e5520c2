/*
 * Runs CFile and CReplaceFile against real files, folders, pipes and devices, and compares the
 * bytes on disk and the cause of each failure. Open fails by returning false and filling an
 * optional CFileException; Write, Commit and Remove throw one by pointer, which CauseThrownBy
 * turns into a plain cause. A replacement goes through Open, Write and Commit in that order, and
 * until Commit the name still gives the old contents. Tests that need an ordinary user or a full
 * disk hand their body to a helper and get a number back, 0 for success.
 */
#include "platform/system/File.h"

#include "ChildProcess.h"
#include "TempDirs.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The cause a failing Write or Commit throws, or none when it succeeds.
template <typename Fn> int CauseThrownBy(Fn fn) {
    try {
        fn();
    } catch (CFileException* e) {
        // The exception arrives as a pointer, so the catcher has to delete it. The cause is copied
        // into the return value before owned is destroyed.
        std::unique_ptr<CFileException> owned(e);
        return e->m_cause;
    }
    return CFileException::none;
}

fs::perms PermissionsOf(const std::string& path) {
    return fs::status(path).permissions();
}

} // namespace

class FileTest : public TempDirTest {};

TEST_F(FileTest, opensDosAndHostPathsAndReadsTheBytes) {
    WriteFile(m_driveC + "/config.sys", "FILES=30\r\n");
    // The file on disk is lower case, so the first name opens only if a DOS path matches whatever
    // its case. The last entry is filled in below and points into host, which must stay unchanged
    // while it is used.
    const char* names[] = {"C:\\CONFIG.SYS", "c:/config.sys", nullptr};
    std::string host = m_driveC + "/config.sys";
    names[2] = host.c_str();
    for (const char* name : names) {
        CFile file;
        ASSERT_TRUE(file.Open(name, CFile::modeRead)) << name;
        // Zero-filled and larger than the file, so the 10 bytes read are followed by a terminator
        // for EXPECT_STREQ. Asking for 32 bytes and getting 10 is a short read at the end of the
        // file, not a failure.
        char buf[32] = {};
        EXPECT_EQ(file.GetLength(), 10u);
        EXPECT_EQ(file.Read(buf, sizeof buf), 10u);
        EXPECT_STREQ(buf, "FILES=30\r\n");
        // The path is kept as the caller gave it, not as the host path it leads to.
        EXPECT_EQ(file.GetFilePath(), name);
    }
}

TEST_F(FileTest, reportsTheCauseOfAFailedOpen) {
    WriteFile(m_root + "/plain.txt", "x");
    fs::create_directory(m_root + "/folder");
    // A plain blocking open of a pipe for reading waits for a writer, and none comes here, so Open
    // has to turn the pipe down without waiting.
    ASSERT_EQ(::mkfifo((m_root + "/pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        UINT flags;
        int cause;
    } cases[] = {
        {m_root + "/missing.txt", CFile::modeRead, CFileException::fileNotFound},
        {m_root + "/nodir/new.txt", CFile::modeWrite | CFile::modeCreate,
         CFileException::fileNotFound},
        {m_root + "/plain.txt/inner.txt", CFile::modeRead, CFileException::badPath},
        // A folder, a pipe or a device is no file to read: its name is a bad path.
        {m_root + "/folder", CFile::modeRead, CFileException::badPath},
        {m_root + "/pipe", CFile::modeRead, CFileException::badPath},
        {"/dev/null", CFile::modeRead, CFileException::badPath},
        {"Q:\\UNMAPPED.TXT", CFile::modeRead, CFileException::fileNotFound},
    };
    for (const Case& c : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_EQ(error.m_strFileName, c.path.c_str());
    }
}

// EISDIR maps to invalidFile, yet opening a folder for reading gives badPath above: Linux lets a
// folder be opened read-only, so Open cannot count on a system error there. EBUSY stands for a
// code without a cause of its own.
TEST(FileErrors, mapsSystemErrorsToCauses) {
    struct Case {
        int osError, cause;
    } cases[] = {
        {ENOENT, CFileException::fileNotFound},     {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},    {EMFILE, CFileException::tooManyOpenFiles},
        {ENFILE, CFileException::tooManyOpenFiles}, {EACCES, CFileException::accessDenied},
        {EPERM, CFileException::accessDenied},      {EROFS, CFileException::accessDenied},
        {ENOSPC, CFileException::diskFull},         {EDQUOT, CFileException::diskFull},
        {EISDIR, CFileException::invalidFile},      {EIO, CFileException::hardIO},
        {EBUSY, CFileException::generic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << c.osError;
}

TEST(FileErrors, refusesToWriteAReadOnlyFile) {
    // Root passes over permission bits, so the body needs an ordinary user. It returns 2 when
    // CFile fails the check and 3 when CReplaceFile does.
    int code = RunUnprivileged([] {
        char dir[] = "/tmp/vellum-ro-XXXXXX";
        if (!::mkdtemp(dir))
            return 1;
        std::string path = std::string(dir) + "/readonly.txt";
        { std::ofstream(path) << "old"; }
        ::chmod(path.c_str(), 0444);
        CFile file;
        CFileException error;
        bool bOpened = file.Open(path.c_str(), CFile::modeWrite, &error);
        // A rename needs write permission only on the folder, so CReplaceFile must check the file
        // itself or it would replace a read-only one.
        CReplaceFile replace;
        CFileException replaceError;
        bool bReplaceOpened = replace.Open(path.c_str(), &replaceError);
        // Removed before the results are judged, so that no return below leaves the folder behind.
        fs::remove_all(dir);
        if (bOpened || error.m_cause != CFileException::accessDenied)
            return 2;
        if (bReplaceOpened || replaceError.m_cause != CFileException::accessDenied)
            return 3;
        return 0;
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot drop privileges";
    EXPECT_EQ(code, 0);
}

TEST(FileErrors, writingToAFullDeviceThrowsDiskFull) {
    CFile file;
    // Linux fails writes to this device with ENOSPC. The error must come from Write itself, as the
    // lambda makes no later call.
    ASSERT_TRUE(file.Open("/dev/full", CFile::modeWrite));
    char buf[16] = {};
    EXPECT_EQ(CauseThrownBy([&] { file.Write(buf, sizeof buf); }), CFileException::diskFull);
}

TEST_F(FileTest, removeAndExistsTakeDosPaths) {
    WriteFile(m_driveC + "/old.bak", "x");
    EXPECT_TRUE(CFile::Exists("C:\\OLD.BAK"));
    CFile::Remove("C:\\OLD.BAK");
    EXPECT_FALSE(CFile::Exists("C:\\OLD.BAK"));
    EXPECT_EQ(CauseThrownBy([] { CFile::Remove("C:\\OLD.BAK"); }), CFileException::fileNotFound);
}

class ReplaceFileTest : public TempDirTest {
protected:
    // The directory's entries other than the ones named.
    std::vector<std::string> OtherEntries(const std::string& dir,
                                          std::initializer_list<std::string> expected) {
        // Hidden names are listed too, so a leftover temporary file shows up. An expected name
        // that is absent goes unnoticed.
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename();
            if (std::find(expected.begin(), expected.end(), name) == expected.end())
                others.push_back(name);
        }
        return others;
    }
};

TEST_F(ReplaceFileTest, replacesTheFileOnlyOnCommit) {
    std::string path = m_root + "/doc.txt";
    WriteFile(path, "old text");
    {
        CReplaceFile file;
        ASSERT_TRUE(file.Open(path.c_str()));
        file.Write("new", 3);
        EXPECT_EQ(ReadFile(path), "old text");
        file.Commit();
    }
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_TRUE(OtherEntries(m_root, {"doc.txt", "c", "windows"}).empty());
    EXPECT_FALSE(fs::exists(m_windir + "/.saving"));
}

TEST_F(ReplaceFileTest, leavesTheOldFileWholeWithoutCommit) {
    std::string path = m_root + "/doc.txt";
    WriteFile(path, "old text");
    {
        // Leaving the block without Commit runs the destructor, which must drop the four bytes
        // written and any temporary name.
        CReplaceFile file;
        ASSERT_TRUE(file.Open(path.c_str()));
        file.Write("half", 4);
    }
    EXPECT_EQ(ReadFile(path), "old text");
    EXPECT_TRUE(OtherEntries(m_root, {"doc.txt", "c", "windows"}).empty());
}

TEST_F(ReplaceFileTest, writesThroughASymbolicLinkAndKeepsIt) {
    fs::create_directory(m_root + "/real");
    WriteFile(m_root + "/real/target.txt", "old");
    fs::create_directory(m_root + "/links");
    // The target is relative to the link's folder, not the current one. Renaming over the link
    // itself would leave a plain file in links and the old text in the target.
    fs::create_symlink("../real/target.txt", m_root + "/links/link.txt");
    std::string link = m_root + "/links/link.txt";
    CReplaceFile file;
    ASSERT_TRUE(file.Open(link.c_str()));
    file.Write("new", 3);
    file.Commit();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(m_root + "/real/target.txt"), "new");
    EXPECT_TRUE(OtherEntries(m_root + "/links", {"link.txt"}).empty());
}

TEST_F(ReplaceFileTest, keepsPermissionsAndGivesNewFilesTheUmask) {
    std::string existing = m_root + "/private.txt";
    WriteFile(existing, "old");
    fs::permissions(existing,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // With mask 022 a new file gets 0666 less 022, which is 0644, while the existing one must keep
    // its 0640. The mask belongs to the whole process, so the old one is kept to be set again.
    mode_t oldMask = ::umask(022);
    for (const std::string& path : {existing, m_root + "/new.txt"}) {
        CReplaceFile file;
        ASSERT_TRUE(file.Open(path.c_str()));
        file.Write("x", 1);
        file.Commit();
    }
    ::umask(oldMask);
    EXPECT_EQ(PermissionsOf(existing), fs::perms(0640));
    EXPECT_EQ(PermissionsOf(m_root + "/new.txt"), fs::perms(0644));
}

TEST_F(ReplaceFileTest, refusesADirectoryOrAMissingFolder) {
    // A folder is invalidFile here, though CFile gives badPath when asked to read one.
    struct Case {
        std::string path;
        int cause;
    } cases[] = {
        {m_driveC, CFileException::invalidFile},
        {m_root + "/nodir/new.txt", CFileException::fileNotFound},
    };
    for (const Case& c : cases) {
        CReplaceFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
    }
}

// Renaming over a device would replace it with a plain file, as root too.
TEST_F(ReplaceFileTest, refusesADeviceAndLeavesItADevice) {
    std::string link = m_root + "/null-link";
    fs::create_symlink("/dev/null", link);
    // The link is tried as well, since the check has to look at what the name leads to and not at
    // the link.
    for (const std::string& path : {std::string("/dev/null"), link}) {
        CReplaceFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(path.c_str(), &error)) << path;
        EXPECT_EQ(error.m_cause, CFileException::generic) << path;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(ReplaceFileTest, aFullDiskThrowsDiskFullAndKeepsTheOldFile) {
    std::string disk = m_root + "/disk";
    fs::create_directory(disk);
    int code = RunOnTinyDisk(disk.c_str(), [&] {
        std::string path = disk + "/doc.txt";
        { std::ofstream(path) << "old text"; }
        std::string big(64 * 1024, 'x');
        CReplaceFile file;
        if (!file.Open(path.c_str()))
            return 1;
        // Write and Commit are both inside, as either may be the call that meets the full disk.
        int cause = CauseThrownBy([&] {
            file.Write(big.data(), big.size());
            file.Commit();
        });
        if (cause != CFileException::diskFull)
            return 2;
        if (ReadFile(path) != "old text")
            return 3;
        // The object is still alive here, so no temporary name may be left even before its
        // destructor runs.
        return OtherEntries(disk, {"doc.txt"}).empty() ? 0 : 4;
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot mount a small file system here";
    EXPECT_EQ(code, 0);
}
