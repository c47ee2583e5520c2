/*
 * Checks reading and writing of profile files, often by comparing the whole file byte for byte. A
 * bare name such as TEST.INI lies in m_windir, while DOS and host paths are used where they point.
 * SetProfile changes the file without the profile functions, as another program would, and
 * ReadString and ReadInt read it through them. The WriteCase table holds the format rules for
 * writing; the other tests cover reading, refused input, outside changes, links and writes that
 * fail.
 */
#include "platform/system/PrivateProfile.h"

#include "ChildProcess.h"
#include "TempDirs.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kAbsent = nullptr; // the file does not exist before the write

// Fills the buffer with a nonzero byte first, so the terminator found at n must come from the
// call. The returned n leaves the terminator out: with the default size of 260, at most 259
// characters come back.
std::string ReadString(const char* section, const char* key, const char* def = "(default)",
                       int nSize = 260, const char* file = "TEST.INI") {
    std::string buf(static_cast<std::size_t>(nSize), '\x7F');
    int n = GetPrivateProfileString(section, key, def, buf.data(), nSize, file);
    EXPECT_EQ(buf[static_cast<std::size_t>(n)], '\0');
    return buf.substr(0, static_cast<std::size_t>(n));
}

// Keeps the low 16 bits and reads them as signed, so 65535 becomes -1.
INT16 ReadInt(const char* section, const char* key, int def = 99) {
    return static_cast<INT16>(GetPrivateProfileInt(section, key, def, "TEST.INI"));
}

} // namespace

class PrivateProfileTest : public TempDirTest {
protected:
    std::string ProfilePath() const { return m_windir + "/TEST.INI"; }
    void SetProfile(const std::string& bytes) { WriteFile(ProfilePath(), bytes); }
};

// One write, with the exact bytes of the file before and after it. A null before means the file
// does not exist yet, a null value removes the key, and a null key removes the whole section.
struct WriteCase {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WriteCase.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWriteTest : public PrivateProfileTest,
                         public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileWriteTest, writesExactlyTheseBytes) {
    const WriteCase& c = GetParam();
    if (c.before)
        SetProfile(c.before);
    EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "TEST.INI"));
    EXPECT_EQ(ReadFile(ProfilePath()), c.after);
    // Reading back shows that quotes added on writing come off again. A removal leaves no value to
    // compare.
    if (c.key && c.value) {
        EXPECT_EQ(ReadString(c.section, c.key), c.value);
    }
}

// A changed line is written anew, so "TabStops = 32 " becomes "TabStops=16" without its blanks,
// and a new key goes right after the last key, before a trailing comment. Reading strips outer
// blanks and a pair of quotes, so a value that has either is wrapped in another pair: 'q' is
// stored as "'q'". Names match whatever their case, also for the accented bytes \xC4 and \xE4, and
// keep the file's spelling. Line ends follow the file, and a new file gets CRLF.
const WriteCase kWriteCases[] = {
    {"replacesTheValueInPlace", "[Settings]\r\nWordWrap=0\r\nTabStops=32\r\n", "Settings",
     "WordWrap", "1", "[Settings]\r\nWordWrap=1\r\nTabStops=32\r\n"},
    {"keepsCommentsAndBlankLines",
     "; editor settings\r\n\r\n[Settings]\r\n; in tenths\r\nTabStops = 32 "
     "\r\n\r\n[Other]\r\nx=1\r\n",
     "Settings", "TabStops", "16",
     "; editor settings\r\n\r\n[Settings]\r\n; in tenths\r\nTabStops=16\r\n\r\n[Other]\r\nx=1\r\n"},
    {"appendsAKeyAfterTheLastKeyOfItsSection",
     "[Settings]\r\nA=1\r\n; note\r\n\r\n[Font]\r\nHeight=0\r\n", "Settings", "B", "2",
     "[Settings]\r\nA=1\r\nB=2\r\n; note\r\n\r\n[Font]\r\nHeight=0\r\n"},
    {"appendsAKeyToASectionWithoutKeys", "[Empty]\r\n\r\n[Next]\r\nx=1\r\n", "Empty", "A", "1",
     "[Empty]\r\nA=1\r\n\r\n[Next]\r\nx=1\r\n"},
    {"appendsAMissingSectionAtTheEnd", "[Settings]\r\nA=1\r\n", "Font", "Height", "-13",
     "[Settings]\r\nA=1\r\n\r\n[Font]\r\nHeight=-13\r\n"},
    {"createsANewFileWithCrLf", kAbsent, "Settings", "A", "1", "[Settings]\r\nA=1\r\n"},
    {"keepsTheFileSpellingOfSectionAndKey", "[settings]\r\nwordwrap=0\r\n", "SETTINGS", "WordWrap",
     "1", "[settings]\r\nwordwrap=1\r\n"},
    {"foldsAccentedLetters", "[\xC4nderungen]\r\n\xC9t\xE9=1\r\n", "\xE4NDERUNGEN", "\xC9T\xC9",
     "2", "[\xC4nderungen]\r\n\xC9t\xE9=2\r\n"},
    {"updatesOnlyTheFirstOfDuplicateKeys", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "3",
     "[S]\r\nK=3\r\nK=2\r\n"},
    {"keepsLfLineEnds", "[S]\nA=1\n", "S", "B", "2", "[S]\nA=1\nB=2\n"},
    {"keepsLfLineEndsForANewSection", "[S]\nA=1\n", "T", "x", "1", "[S]\nA=1\n\n[T]\nx=1\n"},
    {"endsAnUnterminatedLastLine", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
    {"keepsASemicolonInTheValue", "[S]\r\n", "S", "K", "a;b", "[S]\r\nK=a;b\r\n"},
    {"quotesAValueWithEdgeBlanks", "[S]\r\n", "S", "K", "  x ", "[S]\r\nK=\"  x \"\r\n"},
    {"quotesAValueThatIsQuoted", "[S]\r\n", "S", "K", "'q'", "[S]\r\nK=\"'q'\"\r\n"},
    {"writesAnEmptyValue", "[S]\r\nK=1\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
    {"ignoresKeysBeforeTheFirstSection", "K=1\r\n[S]\r\n", "S", "K", "2", "K=1\r\n[S]\r\nK=2\r\n"},
    {"removesAKeyForANullValue", "[S]\r\nA=1\r\nB=2\r\n", "S", "a", nullptr, "[S]\r\nB=2\r\n"},
    {"removesASectionForANullKey", "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "s", nullptr, nullptr,
     "[T]\r\nB=2\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Profile, ProfileWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivateProfileTest, readsValuesByTheProfileRules) {
    SetProfile("; K=comment\r\n"
               "[Settings]\r\n"
               "  Plain  =  value ; not a comment  \r\n"
               ";Commented=1\r\n"
               "Double=\"  padded  \"\r\n"
               "Single='single'\r\n"
               "Unbalanced=\"open\r\n"
               "Dup=first\r\n"
               "Dup=second\r\n"
               "Empty=\r\n"
               "NoEquals\r\n"
               "[lf]\n"
               "Key=lf value\n");
    // Plain loses its outer blanks but keeps the semicolon, which starts a comment only at the
    // start of a line. Quotes come off only as a matching pair, so Unbalanced keeps its one. Empty
    // is present and gives an empty string, while NoEquals is no key at all and gives the default.
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Settings", "Plain", "value ; not a comment"},
        {"SETTINGS", "plain", "value ; not a comment"},
        {"Settings", "Commented", "(default)"},
        {"Settings", ";Commented", "(default)"},
        {"Settings", "Double", "  padded  "},
        {"Settings", "Single", "single"},
        {"Settings", "Unbalanced", "\"open"},
        {"Settings", "Dup", "first"},
        {"Settings", "Empty", ""},
        {"Settings", "NoEquals", "(default)"},
        {"Settings", "Missing", "(default)"},
        {"Missing", "Plain", "(default)"},
        {"LF", "key", "lf value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadString(c.section, c.key), c.expected) << c.section << "/" << c.key;
    // A null default counts as an empty string.
    EXPECT_EQ(ReadString("Settings", "Missing", nullptr), "");
}

TEST_F(PrivateProfileTest, readsIntegersAsSixteenBitValues) {
    SetProfile("[N]\r\nneg=-13\r\nmax=65535\r\nbig=70000\r\nabc=abc\r\nmixed=12abc\r\n"
               "blanks= 42 \r\nplus=+7\r\nempty=\r\nquoted=\"5\"\r\n");
    // 70000 is 65536 + 4464, so its low 16 bits give 4464. Digits are read up to the first other
    // character: 12abc gives 12 and abc gives 0. An empty value gives the default, just as a
    // missing key does.
    struct Case {
        const char* key;
        INT16 expected;
    } cases[] = {
        {"neg", -13},   {"max", -1}, {"big", 4464}, {"abc", 0},    {"mixed", 12},
        {"blanks", 42}, {"plus", 7}, {"empty", 99}, {"quoted", 5}, {"missing", 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadInt("N", c.key), c.expected) << c.key;
    EXPECT_EQ(ReadInt("N", "missing", -13), -13);
}

TEST_F(PrivateProfileTest, cutsAStringToTheBufferSize) {
    std::string longValue(300, 'x');
    ASSERT_TRUE(WritePrivateProfileString("S", "Long", longValue.c_str(), "TEST.INI"));
    // 300 characters are cut to 259 to leave room for the terminator. A size of 1 holds the
    // terminator alone, and a default is cut the same way, to 3 characters in a buffer of 4.
    EXPECT_EQ(ReadString("S", "Long"), std::string(259, 'x'));
    EXPECT_EQ(ReadString("S", "Long", "", 1), "");
    EXPECT_EQ(ReadString("S", "Missing", "default", 4), "def");
}

TEST_F(PrivateProfileTest, listsSectionAndKeyNames) {
    SetProfile("[A]\r\nx=1\r\ny=2\r\n[B]\r\n");
    std::string buf(64, '\x7F');
    int n = GetPrivateProfileString(nullptr, nullptr, "", buf.data(), 64, "TEST.INI");
    // Each name ends with a NUL and one more ends the list. n leaves out that last one, so it is 4
    // for A and B, and the fifth byte compared is the final NUL.
    EXPECT_EQ(buf.substr(0, static_cast<std::size_t>(n) + 1), std::string("A\0B\0", 5));
    n = GetPrivateProfileString("a", nullptr, "", buf.data(), 64, "TEST.INI");
    EXPECT_EQ(buf.substr(0, static_cast<std::size_t>(n) + 1), std::string("x\0y\0", 5));
}

TEST_F(PrivateProfileTest, writesAValueThatReadsBackUnchanged) {
    // Outer blanks and quotes would be stripped on reading if they were stored bare. An equals
    // sign, a backslash and bytes above 127 must pass through as they are.
    const char* values[] = {"  lead",      "trail ", "\"both\"", "a=b",
                            "C:\\A B.TXT", "-13",    "\xE9\x80"};
    for (const char* value : values) {
        ASSERT_TRUE(WritePrivateProfileString("S", "K", value, "TEST.INI"));
        EXPECT_EQ(ReadString("S", "K"), value);
    }
}

TEST_F(PrivateProfileTest, refusesNamesAndValuesThatWouldBreakTheFile) {
    SetProfile("[S]\r\nK=1\r\n");
    // Written as given, these would read back as something else: a line break starts a new line,
    // A=B would be key A, ;K a comment and [K] a section header. A null section leaves the key
    // nowhere to go.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "K", "1\r\n[Settings]\r\nTabStops=4"},
        {"S", "K", "line\nbreak"},
        {"S", "A=B", "1"},
        {"S\n[T]", "K", "1"},
        {"S]", "K", "1"},
        {"S", "[K]", "1"},
        {"S", ";K", "1"},
        {nullptr, "K", "1"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, "TEST.INI"));
    EXPECT_EQ(ReadFile(ProfilePath()), "[S]\r\nK=1\r\n");
}

TEST_F(PrivateProfileTest, seesChangesMadeByOtherPrograms) {
    SetProfile("[S]\r\nK=1\r\n");
    EXPECT_EQ(ReadInt("S", "K"), 1);
    // The same size, written at once: only the contents tell it apart.
    SetProfile("[S]\r\nK=2\r\n");
    EXPECT_EQ(ReadInt("S", "K"), 2);
    // A copy remembered from this program's own write must not hide a later change from outside
    // either.
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "3", "TEST.INI"));
    SetProfile("[S]\r\nK=4\r\n");
    EXPECT_EQ(ReadInt("S", "K"), 4);
}

TEST_F(PrivateProfileTest, seesChangesToAFileUnchangedForLong) {
    SetProfile("[S]\r\nK=1\r\n");
    // With a time stamp an hour old and two reads in a row, a copy kept between reads has its best
    // chance to be reused. The change to 22 alters both size and time and must still be seen.
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(ProfilePath(), old);
    EXPECT_EQ(ReadInt("S", "K"), 1);
    EXPECT_EQ(ReadInt("S", "K"), 1);
    SetProfile("[S]\r\nK=22\r\n");
    EXPECT_EQ(ReadInt("S", "K"), 22);
}

TEST_F(PrivateProfileTest, createsTheWindowsDirectoryAndLeavesNoTemporaryFile) {
    ASSERT_FALSE(fs::exists(m_windir));
    ASSERT_TRUE(WritePrivateProfileString("Settings", "ShowCmd", "3", "TEST.INI"));
    EXPECT_EQ(ReadFile(ProfilePath()), "[Settings]\r\nShowCmd=3\r\n");
    // Hidden entries count too, so TEST.INI must be the only thing in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_windir), fs::directory_iterator()), 1);
}

TEST_F(PrivateProfileTest, takesDosAndHostPaths) {
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "dos", "C:\\APP.INI"));
    EXPECT_EQ(ReadFile(m_driveC + "/APP.INI"), "[S]\r\nK=dos\r\n");
    std::string host = m_root + "/host.ini";
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "host", host.c_str()));
    EXPECT_EQ(ReadString("S", "K", "", 260, host.c_str()), "host");
    // A missing folder is not created for a host path, unlike the Windows directory.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "x", (m_root + "/none/x.ini").c_str()));
}

// A profile in the Windows directory is one file whatever the case of its
// name on disk: it is read and written there, and a file of the name as
// given is made only when none exists. Something else under the name, a
// folder here, is that name's entry too: the write fails beside it.
TEST_F(PrivateProfileTest, aProfileInTheWindowsDirectoryIsFoundWhateverTheCaseOfItsName) {
    WriteFile(m_windir + "/win.ini", "[windows]\r\nBeep=yes\r\n");
    // A null file name means win.ini in the Windows directory.
    EXPECT_EQ(ReadString("windows", "Beep", "", 260, nullptr), "yes");
    ASSERT_TRUE(WritePrivateProfileString("windows", "Beep", "no", "WIN.INI"));
    EXPECT_EQ(ReadFile(m_windir + "/win.ini"), "[windows]\r\nBeep=no\r\n");
    EXPECT_FALSE(fs::exists(m_windir + "/WIN.INI"));

    ASSERT_TRUE(WritePrivateProfileString("Settings", "ShowCmd", "1", "VELLUM.INI"));
    EXPECT_EQ(ReadFile(m_windir + "/VELLUM.INI"), "[Settings]\r\nShowCmd=1\r\n");

    fs::create_directory(m_windir + "/Other.ini");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "1", "OTHER.INI"));
    EXPECT_EQ(ReadString("S", "K", "none", 260, "OTHER.INI"), "none");
    EXPECT_FALSE(fs::exists(m_windir + "/OTHER.INI"));
}

TEST_F(PrivateProfileTest, writesThroughASymbolicLinkAndKeepsPermissions) {
    WriteFile(m_root + "/dotfiles/test.ini", "; mine\r\n[S]\r\nK=1\r\n");
    fs::permissions(m_root + "/dotfiles/test.ini", fs::perms(0600));
    fs::create_directories(m_windir);
    // Renaming a new file over TEST.INI would replace this link and leave the file it leads to at
    // K=1.
    fs::create_symlink(m_root + "/dotfiles/test.ini", ProfilePath());
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "2", "TEST.INI"));
    EXPECT_TRUE(fs::is_symlink(ProfilePath()));
    EXPECT_EQ(ReadFile(m_root + "/dotfiles/test.ini"), "; mine\r\n[S]\r\nK=2\r\n");
    EXPECT_EQ(fs::status(m_root + "/dotfiles/test.ini").permissions(), fs::perms(0600));
}

TEST_F(PrivateProfileTest, leavesAnUnchangedFileUntouched) {
    SetProfile("[S]\r\nK = 1\r\n");
    struct stat before;
    ASSERT_EQ(::stat(ProfilePath().c_str(), &before), 0);
    // The value is already 1, so the line keeps its blanks; writing it anew would give K=1.
    EXPECT_TRUE(WritePrivateProfileString("S", "K", "1", "TEST.INI"));
    EXPECT_EQ(ReadFile(ProfilePath()), "[S]\r\nK = 1\r\n");
    // Removing a key that is not there succeeds, and does not create a missing file.
    EXPECT_TRUE(WritePrivateProfileString("S", "Missing", nullptr, "TEST.INI"));
    EXPECT_TRUE(WritePrivateProfileString("S", "Missing", nullptr, "NEVER.INI"));
    EXPECT_FALSE(fs::exists(m_windir + "/NEVER.INI"));
}

TEST_F(PrivateProfileTest, aFailedWriteKeepsTheOldFileWhole) {
    std::string disk = m_root + "/disk";
    fs::create_directory(disk);
    int code = RunOnTinyDisk(disk.c_str(), [&] {
        std::string path = disk + "/FULL.INI";
        const char old[] = "; comment\r\n[S]\r\nK=1\r\n";
        { std::ofstream(path, std::ios::binary) << old; }
        std::string big(200, 'v');
        // Lines of about 208 bytes, some 41 KB in all, are added until a write fails. New keys go
        // after K=1, so the old text must still begin the file then, and the folder must hold
        // nothing else.
        for (int i = 0; i < 200; ++i) {
            std::string key = "Key" + std::to_string(i);
            if (!WritePrivateProfileString("S", key.c_str(), big.c_str(), path.c_str()))
                return ReadFile(path).find(old) == 0 && std::distance(fs::directory_iterator(disk),
                                                                      fs::directory_iterator()) == 1
                           ? 0
                           : 2;
        }
        return 1; // the disk never filled up
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot mount a small file system here";
    EXPECT_EQ(code, 0);
}

TEST(PrivateProfileErrors, aReadOnlyProfileReadsButIsNotWritten) {
    int code = RunUnprivileged([] {
        char dir[] = "/tmp/vellum-ro-XXXXXX";
        if (!::mkdtemp(dir))
            return 1;
        std::string path = std::string(dir) + "/RO.INI";
        { std::ofstream(path, std::ios::binary) << "[S]\r\nK=1\r\n"; }
        ::chmod(path.c_str(), 0444);
        // Kept in a variable instead of returned at once, so that the folder is removed whatever
        // the result.
        int result = 0;
        // The value is read before and after the refused write, and must be 1 both times, not the
        // 2 that was refused.
        if (GetPrivateProfileInt("S", "K", 0, path.c_str()) != 1)
            result = 2;
        else if (WritePrivateProfileString("S", "K", "2", path.c_str()))
            result = 3;
        else if (GetPrivateProfileInt("S", "K", 0, path.c_str()) != 1)
            result = 4;
        fs::remove_all(dir);
        return result;
    });
    if (code == kChildSkipped)
        GTEST_SKIP() << "cannot drop privileges";
    EXPECT_EQ(code, 0);
}
