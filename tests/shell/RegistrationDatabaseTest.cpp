// The registration database: default values of keys, case-insensitive
// names, the text file it is kept in, and what it refuses.

#include "tests/system/TempDirs.h"

#include "platform/system/RegistrationDatabase.h"

#include <cstring>
#include <sys/stat.h>

namespace {

// Exercises the Windows-style registration calls against a text file in the test's own Windows
// folder. Set and Query go through the public functions, while the tests also read, write or stat
// REG.DAT directly, so both the answers and the exact file contents are pinned down. Later tests
// compare inode and change time to tell whether a call rewrote the file, alone or within an update
// scope.
class RegistrationDatabaseTest : public TempDirTest {
protected:
    static LONG Set(const char* pszKey, const char* pszValue) {
        // The length passed leaves out the terminating NUL.
        return RegSetValue(HKEY_CLASSES_ROOT, pszKey, REG_SZ, pszValue, std::strlen(pszValue));
    }
    // The value, or "<error n>" when the query fails.
    static std::string Query(const char* pszKey, LONG lSize = 520) {
        std::vector<char> buffer(static_cast<std::size_t>(lSize));
        // The call takes the buffer size in cb and gives back the size of the text with its NUL:
        // "Init" in a buffer of 5 yields 5.
        LONG cb = lSize;
        LONG lResult = RegQueryValue(HKEY_CLASSES_ROOT, pszKey, buffer.data(), &cb);
        if (lResult != ERROR_SUCCESS)
            return "<error " + std::to_string(lResult) + ">";
        EXPECT_EQ(cb, static_cast<LONG>(std::strlen(buffer.data()) + 1));
        return buffer.data();
    }
    std::string DatabaseFile() const { return m_windir + "/REG.DAT"; }
};

TEST_F(RegistrationDatabaseTest, aWrittenValueReadsBackWhateverTheLetterCaseOfTheKey) {
    ASSERT_EQ(Set("TextFile\\shell\\open\\command", "/usr/bin/vellum %1"), ERROR_SUCCESS);
    EXPECT_EQ(Query("TextFile\\shell\\open\\command"), "/usr/bin/vellum %1");
    EXPECT_EQ(Query("TEXTFILE\\Shell\\OPEN\\command"), "/usr/bin/vellum %1");
}

TEST_F(RegistrationDatabaseTest, aRewrittenKeyKeepsOneLineAndItsFirstSpelling) {
    ASSERT_EQ(Set(".txt", "TextFile"), ERROR_SUCCESS);
    ASSERT_EQ(Set(".TXT", "OtherFile"), ERROR_SUCCESS);
    EXPECT_EQ(Query(".txt"), "OtherFile");
    // The second Set differs only in letter case, so it replaces the value on the existing line,
    // and the key stays ".txt" as first written.
    EXPECT_EQ(ReadFile(DatabaseFile()), "REGEDIT\nHKEY_CLASSES_ROOT\\.txt = OtherFile\n");
}

TEST_F(RegistrationDatabaseTest, aParentKeyExistsWithAnEmptyValueAndAnUnknownKeyDoesNot) {
    ASSERT_EQ(Set("BatchFile\\shell\\open\\ddeexec", "[open(\"%1\")]"), ERROR_SUCCESS);
    // "BatchFile\shell" was never set itself; it exists because a deeper key runs through it.
    // "BatchFil" shares only letters with a key, not a whole path step, so it is not found.
    EXPECT_EQ(Query("BatchFile\\shell"), "");
    EXPECT_EQ(Query("BatchFile\\shell\\print"), "<error 2>");
    EXPECT_EQ(Query("BatchFil"), "<error 2>");
}

TEST_F(RegistrationDatabaseTest, aQueryIntoASmallBufferIsCutAndEndsInANul) {
    ASSERT_EQ(Set("InitFile", "Initialization File"), ERROR_SUCCESS);
    // Five bytes hold four characters and the NUL, so "Initialization File" comes back as "Init".
    EXPECT_EQ(Query("InitFile", 5), "Init");
}

TEST_F(RegistrationDatabaseTest, keysAndValuesThatWouldBreakTheFileAreRefused) {
    struct Case {
        const char* pszKey;
        const char* pszValue;
        LONG lExpected;
    } cases[] = {
        {"", "x", ERROR_BADKEY},
        {"\\TextFile", "x", ERROR_BADKEY},
        {"TextFile\\", "x", ERROR_BADKEY},
        {"Text\\\\File", "x", ERROR_BADKEY},
        {"Text = File", "x", ERROR_BADKEY},
        {"Text\nFile", "x", ERROR_BADKEY},
        {"TextFile", "two\nlines", ERROR_INVALID_PARAMETER},
        {"TextFile", "carriage\rreturn", ERROR_INVALID_PARAMETER},
    };
    // A key holding " = " would be split in the wrong place when its line is read, and a line
    // break in a key or value would start another line. Empty path steps, at the start, middle or
    // end, are refused as well.
    for (const Case& c : cases)
        EXPECT_EQ(Set(c.pszKey, c.pszValue), c.lExpected) << c.pszKey << " = " << c.pszValue;
    // A refused call must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
}

TEST_F(RegistrationDatabaseTest, valuesKeepTheirBlanksAndEqualSigns) {
    // Since keys may not hold " = ", the first one in a line ends the key, and the value may
    // contain more of them. The outer blanks belong to the value too.
    ASSERT_EQ(Set("Odd", " a = b "), ERROR_SUCCESS);
    EXPECT_EQ(Query("Odd"), " a = b ");
}

TEST_F(RegistrationDatabaseTest, linesThatAreNotKeysSurviveAWrite) {
    WriteFile(DatabaseFile(), "REGEDIT\n; written by hand\nHKEY_CLASSES_ROOT\\.ini = InitFile\n");
    // Adding a key rewrites the file, so the comment line has to be carried over in its place,
    // with the new key after the existing lines.
    ASSERT_EQ(Set(".bat", "BatchFile"), ERROR_SUCCESS);
    EXPECT_EQ(ReadFile(DatabaseFile()), "REGEDIT\n; written by hand\n"
                                        "HKEY_CLASSES_ROOT\\.ini = InitFile\n"
                                        "HKEY_CLASSES_ROOT\\.bat = BatchFile\n");
}

TEST_F(RegistrationDatabaseTest, anUnreadableDatabaseIsAnErrorAndIsNotReplaced) {
    WriteFile(DatabaseFile(), "REGEDIT\nHKEY_CLASSES_ROOT\\.txt = Mine\n");
    ASSERT_EQ(::chmod(DatabaseFile().c_str(), 0), 0);
    // Permission bits do not stop root, so the errors expected below would not occur.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    // Treating the unreadable file as an empty one would let this Set replace the user's entries.
    EXPECT_EQ(Set(".txt", "TextFile"), ERROR_CANTREAD);
    EXPECT_EQ(Query(".txt"), "<error 4>");
    ::chmod(DatabaseFile().c_str(), 0600);
    // Once the file can be read again the old value is back: the failed Set changed nothing, and
    // the failed read was not remembered as an empty database.
    EXPECT_EQ(Query(".txt"), "Mine");
}

TEST_F(RegistrationDatabaseTest, onlyTheClassesRootAndTextValuesAreKnown) {
    EXPECT_EQ(RegSetValue(2, "x", REG_SZ, "v", 1), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "x", 3, "v", 1), ERROR_INVALID_PARAMETER);
    // Neither refused call left a key behind.
    EXPECT_EQ(Query("x"), "<error 2>");
}

// The file's inode and change time: a rewrite gives it a new inode.
struct FileStamp {
    ino_t ino = 0;
    long sec = 0, nsec = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The structure starts zeroed, so a file that cannot be examined gives a stamp of zeros.
FileStamp StampOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

TEST_F(RegistrationDatabaseTest, anUnchangedValueLeavesTheFileAsItIs) {
    ASSERT_EQ(Set("TextFile", "Text File"), ERROR_SUCCESS);
    FileStamp before = StampOf(DatabaseFile());
    // The same value under another spelling of the key counts as unchanged, so no write takes
    // place.
    ASSERT_EQ(Set("TEXTFILE", "Text File"), ERROR_SUCCESS);
    EXPECT_EQ(StampOf(DatabaseFile()), before);
    ASSERT_EQ(Set("TextFile", "Text Document"), ERROR_SUCCESS);
    EXPECT_NE(StampOf(DatabaseFile()).ino, before.ino);
}

// Many values set within one update reach the file in one write, when the
// update ends; meanwhile they read back as set.
TEST_F(RegistrationDatabaseTest, anUpdateWritesItsValuesOnceAtItsEnd) {
    ASSERT_EQ(Set("TextFile", "Text File"), ERROR_SUCCESS);
    FileStamp before = StampOf(DatabaseFile());
    {
        CRegistrationUpdate update;
        {
            // Updates nest: the end of the inner one must not write, which the stamp comparison
            // after its scope proves. Only the end of the outermost update does.
            CRegistrationUpdate inner;
            ASSERT_EQ(Set("TextFile\\shell\\open\\command", "vellum %1"), ERROR_SUCCESS);
        }
        ASSERT_EQ(Set(".txt", "TextFile"), ERROR_SUCCESS);
        // The value is not in the file yet, so the query has to see what the open update holds.
        EXPECT_EQ(Query("TextFile\\shell\\open\\command"), "vellum %1");
        EXPECT_EQ(StampOf(DatabaseFile()), before);
    }
    EXPECT_EQ(ReadFile(DatabaseFile()), "REGEDIT\nHKEY_CLASSES_ROOT\\TextFile = Text File\n"
                                        "HKEY_CLASSES_ROOT\\TextFile\\shell\\open\\command = "
                                        "vellum %1\nHKEY_CLASSES_ROOT\\.txt = TextFile\n");
    FileStamp after = StampOf(DatabaseFile());
    {
        // An update in which no value really changed must leave the file alone when it ends.
        CRegistrationUpdate unchanged;
        ASSERT_EQ(Set(".TXT", "TextFile"), ERROR_SUCCESS);
    }
    EXPECT_EQ(StampOf(DatabaseFile()), after);
}

} // namespace
