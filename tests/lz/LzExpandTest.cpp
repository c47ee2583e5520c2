// The handle layer: opening by name (and the search for a bare name),
// creating, copying with expansion, and the error codes.

#include "LzTestSupport.h"

#include "platform/lz/LzExpand.h"
#include "platform/lz/LzFileSearch.h"
#include "platform/lz/SzddCompressor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
using lztest::Bytes;

namespace {

Bytes Compressed(const Bytes& data, BYTE chMissing = 'E') {
    Bytes out;
    EXPECT_TRUE(SzddCompressor::Compress(data.data(), data.size(), chMissing, out));
    return out;
}

// Holds one environment variable for a scope: the constructor reads it and the destructor writes
// it back, removing it again if it was not set at the start.
class SavedEnv {
public:
    explicit SavedEnv(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name))
            m_value = value;
    }
    ~SavedEnv() {
        if (m_value)
            ::setenv(m_name, m_value->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the object; the fixture passes
    // string literals.
    const char* m_name;
    std::optional<std::string> m_value;
};

// Gives each test its own directory tree and points the search at it. Member order matters: the
// SavedEnv members read the environment before SetUp changes it, and m_tmp, declared first, is
// destroyed last.
class LzExpandTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* dir : {"cwd", "win", "path1", "path2", "c"})
            fs::create_directories(Dir(dir));
        ::setenv("VELLUM_WINDIR", Dir("win").c_str(), 1);
        ::setenv("VELLUM_DRIVE_C", Dir("c").c_str(), 1);
        ::setenv("PATH", (Dir("path1").string() + ":" + Dir("path2").string()).c_str(), 1);
        m_oldCwd = fs::current_path();
        fs::current_path(Dir("cwd"));
    }
    // Leaves the temporary tree before m_tmp deletes it; otherwise the process would stand in a
    // removed directory and a later fs::current_path() would throw.
    void TearDown() override { fs::current_path(m_oldCwd); }

    fs::path Dir(const char* name) const { return m_tmp.Path() / name; }

    // Expands the named source into the destination path; the result of LZCopy.
    LONG Expand(const char* pszSource, const fs::path& dest) {
        OFSTRUCT of;
        const INT hSrc = LZOpenFile(pszSource, &of, OF_READ);
        // A source that does not open ends the call before the destination is created, and its
        // negative code becomes the result.
        if (hSrc < 0)
            return hSrc;
        const INT hDst = LZOpenFile(dest.c_str(), &of, OF_CREATE);
        EXPECT_GT(hDst, 0);
        const LONG result = LZCopy(hSrc, hDst);
        LZClose(hSrc);
        LZClose(hDst);
        return result;
    }

    lztest::TempDir m_tmp;
    SavedEnv m_windir{"VELLUM_WINDIR"}, m_drive{"VELLUM_DRIVE_C"}, m_path{"PATH"};
    fs::path m_oldCwd;
};

} // namespace

TEST_F(LzExpandTest, expandsACompressedFileAndReturnsItsLength) {
    const Bytes original = lztest::Text(30000);
    lztest::WriteFile(Dir("cwd") / "VELLUM.EX_", Compressed(original));
    EXPECT_EQ(Expand("VELLUM.EX_", Dir("cwd") / "VELLUM.EXE"), 30000);
    EXPECT_EQ(lztest::ReadFile(Dir("cwd") / "VELLUM.EXE"), original);
}

TEST_F(LzExpandTest, copiesFilesThatAreNotCompressedUnchanged) {
    // The first three are shorter than the eight-byte magic, down to an empty file, so the check
    // for the format meets the end of the file and must still leave a plain copy of 0, 2 or 7
    // bytes.
    const std::vector<Bytes> plain = {
        {},
        {'S', 'Z'},
        {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27}, // the magic but for its last byte
        lztest::RandomBytes(200000, 5),
    };
    for (const Bytes& data : plain) {
        lztest::WriteFile(Dir("cwd") / "PLAIN.DLL", data);
        EXPECT_EQ(Expand("PLAIN.DLL", Dir("cwd") / "OUT.DLL"), LONG(data.size()));
        EXPECT_EQ(lztest::ReadFile(Dir("cwd") / "OUT.DLL"), data);
    }
}

TEST_F(LzExpandTest, createTruncatesAnExistingFile) {
    lztest::WriteFile(Dir("cwd") / "OLD.TXT", Bytes(5000, 'o'));
    OFSTRUCT of;
    const INT h = LZOpenFile("OLD.TXT", &of, OF_CREATE);
    ASSERT_GT(h, 0);
    LZClose(h);
    EXPECT_TRUE(lztest::ReadFile(Dir("cwd") / "OLD.TXT").empty());

    // Ten bytes go over an old 5000: without truncation 4990 old 'o' bytes would follow the new
    // ones.
    lztest::WriteFile(Dir("cwd") / "OLD.TXT", Bytes(5000, 'o'));
    lztest::WriteFile(Dir("cwd") / "NEW.TX_", Compressed(Bytes(10, 'n')));
    EXPECT_EQ(Expand("NEW.TX_", Dir("cwd") / "OLD.TXT"), 10);
    EXPECT_EQ(lztest::ReadFile(Dir("cwd") / "OLD.TXT"), Bytes(10, 'n'));
}

TEST_F(LzExpandTest, createTakesADosPathOnDriveC) {
    fs::create_directories(Dir("c") / "VELLUM");
    lztest::WriteFile(Dir("cwd") / "VELLUM.HL_", Compressed(Bytes(100, 'h')));
    // "C:" stands for the directory in VELLUM_DRIVE_C, backslashes separate the names, and
    // "Vellum" has to match the existing VELLUM directory despite its case.
    EXPECT_EQ(Expand("VELLUM.HL_", "C:\\Vellum\\VELLUM.HLP"), 100);
    EXPECT_EQ(lztest::ReadFile(Dir("c") / "VELLUM" / "VELLUM.HLP"), Bytes(100, 'h'));
}

TEST_F(LzExpandTest, createFailsInADirectoryThatDoesNotExist) {
    OFSTRUCT of;
    EXPECT_EQ(LZOpenFile((Dir("none") / "A.TXT").c_str(), &of, OF_CREATE), LZERROR_BADINHANDLE);
    EXPECT_EQ(of.nErrCode, 2);
}

namespace {

struct SearchCase {
    const char* name;
    std::vector<const char*> dirsWithTheFile; // each copy holds its directory's name
    const char* expectedFrom;
};

// Takes its parameter through WithParamInterface, because LzExpandTest already derives from
// testing::Test and TestWithParam would add a second Test base.
class LzSearchOrder : public LzExpandTest, public testing::WithParamInterface<SearchCase> {};

} // namespace

TEST_P(LzSearchOrder, opensTheFirstCopyAlongTheSearchPath) {
    for (const char* dir : GetParam().dirsWithTheFile) {
        fs::create_directories(Dir(dir));
        lztest::WriteFile(Dir(dir) / "VELLUM.EX_", Compressed(Bytes(dir, dir + std::strlen(dir))));
    }
    EXPECT_GT(Expand("VELLUM.EX_", Dir("cwd") / "OUT"), 0);
    const char* from = GetParam().expectedFrom;
    EXPECT_EQ(lztest::ReadFile(Dir("cwd") / "OUT"), Bytes(from, from + std::strlen(from)));
}

// In currentDirectoryFirst the expected cwd copy is written last, and in pathEntriesInOrder path2
// is written before path1, so the order of creation cannot pass for the search order.
INSTANTIATE_TEST_SUITE_P(
    All, LzSearchOrder,
    testing::Values(SearchCase{"currentDirectoryFirst", {"path1", "win", "cwd"}, "cwd"},
                    SearchCase{"windowsDirectoryWhenNotInTheCurrentOne", {"win"}, "win"},
                    SearchCase{"windowsBeforeSystem", {"win/SYSTEM", "win"}, "win"},
                    SearchCase{"systemBeforePath", {"path1", "win/SYSTEM"}, "win/SYSTEM"},
                    SearchCase{"pathEntriesInOrder", {"path2", "path1"}, "path1"},
                    SearchCase{"lastPathEntry", {"path2"}, "path2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LzExpandTest, searchesTheProgramDirectoryAfterTheSystemDirectory) {
    const std::vector<CString> dirs = LzSearchDirectories();
    ASSERT_GE(dirs.size(), 6u);
    EXPECT_EQ(dirs[0], CString(Dir("cwd").string()));
    EXPECT_EQ(dirs[1], CString(Dir("win").string()));
    // SYSTEM is expected in the list although SetUp does not create it: the list is not limited to
    // directories that exist.
    EXPECT_EQ(dirs[2], CString((Dir("win") / "SYSTEM").string()));
    EXPECT_EQ(dirs[3], CString(fs::read_symlink("/proc/self/exe").parent_path().string()));
    EXPECT_EQ(dirs[4], CString(Dir("path1").string()));
    EXPECT_EQ(dirs[5], CString(Dir("path2").string()));
}

TEST_F(LzExpandTest, findsABareNameThatDiffersOnlyInCase) {
    lztest::WriteFile(Dir("win") / "ctl3dv2.dl_", Compressed(Bytes(7, 'c'), 'l'));
    EXPECT_EQ(Expand("CTL3DV2.DL_", Dir("cwd") / "OUT"), 7);
}

TEST_F(LzExpandTest, skipsADirectoryOfTheSameNameInTheSearch) {
    // The directory sits in cwd, which is searched first; the search has to pass over it and go on
    // to the three-byte file in win.
    fs::create_directories(Dir("cwd") / "VELLUM.EX_");
    lztest::WriteFile(Dir("win") / "VELLUM.EX_", Compressed(Bytes(3, 'w')));
    EXPECT_EQ(Expand("VELLUM.EX_", Dir("cwd") / "OUT"), 3);
}

TEST_F(LzExpandTest, reportsAMissingFileWithoutCreatingAnything) {
    OFSTRUCT of;
    EXPECT_EQ(LZOpenFile("MISSING.EX_", &of, OF_READ), LZERROR_BADINHANDLE);
    EXPECT_EQ(of.nErrCode, 2);
    EXPECT_TRUE(fs::is_empty(Dir("cwd")));
}

TEST_F(LzExpandTest, fillsTheFileStructureWithTheFoundPath) {
    lztest::WriteFile(Dir("win") / "A.TX_", Compressed({'a'}));
    // Left uninitialised, so the fields checked below must have been filled by LZOpenFile. The
    // name given is bare, but the path expected is the full one in win.
    OFSTRUCT of;
    const INT h = LZOpenFile("A.TX_", &of, OF_READ);
    ASSERT_GT(h, 0);
    LZClose(h);
    EXPECT_EQ(of.nErrCode, 0);
    EXPECT_EQ(of.cBytes, sizeof(OFSTRUCT));
    EXPECT_STREQ(of.szPathName, (Dir("win") / "A.TX_").c_str());
}

TEST_F(LzExpandTest, refusesHeadersItCannotRead) {
    Bytes badMode = Compressed(Bytes(10, 'x'));
    badMode[8] = 'B';
    lztest::WriteFile(Dir("cwd") / "MODE.EX_", badMode);
    // Eleven bytes hold the magic, the mode and only the start of the length. This copy also
    // carries the bad mode 'B', so the short header must be reported before the mode is judged.
    lztest::WriteFile(Dir("cwd") / "CUT.EX_", Bytes(badMode.begin(), badMode.begin() + 11));
    OFSTRUCT of;
    EXPECT_EQ(LZOpenFile("MODE.EX_", &of, OF_READ), LZERROR_UNKNOWNALG);
    EXPECT_EQ(LZOpenFile("CUT.EX_", &of, OF_READ), LZERROR_READ);
}

TEST_F(LzExpandTest, reportsDamagedDataAsAReadError) {
    const Bytes file = Compressed(lztest::Text(5000));
    lztest::WriteFile(Dir("cwd") / "CUT.EX_", Bytes(file.begin(), file.end() - 5));
    Bytes longer = file;
    // 5000 is 0x1388, so its lowest byte, at index 10, goes from 0x88 to 0x87 without a borrow:
    // the header claims 4999 while the data still give 5000.
    longer[10] = static_cast<BYTE>(longer[10] - 1); // the header now claims a byte less
    lztest::WriteFile(Dir("cwd") / "LONG.EX_", longer);
    EXPECT_EQ(Expand("CUT.EX_", Dir("cwd") / "OUT"), LZERROR_READ);
    EXPECT_EQ(Expand("LONG.EX_", Dir("cwd") / "OUT"), LZERROR_READ);
}

TEST_F(LzExpandTest, reportsADestinationThatCannotTakeTheBytes) {
    lztest::WriteFile(Dir("cwd") / "BIG.EX_", Compressed(lztest::RandomBytes(100000, 4)));
    lztest::WriteFile(Dir("cwd") / "BIG.DAT", lztest::RandomBytes(100000, 4));
    // /dev/full opens normally, but Linux fails writes to it as if the disk were full. The
    // compressed and the plain source must both report that.
    EXPECT_EQ(Expand("BIG.EX_", "/dev/full"), LZERROR_WRITE);
    EXPECT_EQ(Expand("BIG.DAT", "/dev/full"), LZERROR_WRITE);
}

TEST_F(LzExpandTest, checksBothHandles) {
    lztest::WriteFile(Dir("cwd") / "A.TX_", Compressed({'a'}));
    OFSTRUCT of;
    const INT hSrc = LZOpenFile("A.TX_", &of, OF_READ);
    const INT hDst = LZOpenFile("B.TXT", &of, OF_CREATE);
    ASSERT_GT(hSrc, 0);
    ASSERT_GT(hDst, 0);
    EXPECT_EQ(LZCopy(9999, hDst), LZERROR_BADINHANDLE);
    // Both handles are open but used the wrong way round: one made with OF_CREATE is no source,
    // and one opened with OF_READ is no destination.
    EXPECT_EQ(LZCopy(hDst, hDst), LZERROR_BADINHANDLE);
    EXPECT_EQ(LZCopy(hSrc, hSrc), LZERROR_BADOUTHANDLE);
    EXPECT_EQ(LZCopy(hSrc, -3), LZERROR_BADOUTHANDLE);
    // The refused calls above must leave both handles usable, so the one-byte source still copies.
    EXPECT_EQ(LZCopy(hSrc, hDst), 1);
    LZClose(hSrc);
    EXPECT_EQ(LZCopy(hSrc, hDst), LZERROR_BADINHANDLE);
    LZClose(hDst);
    LZClose(hDst); // a second close of the same handle is harmless
}

TEST_F(LzExpandTest, copiesTheWholeSourceEachTime) {
    lztest::WriteFile(Dir("cwd") / "A.TX_", Compressed(lztest::Text(1000)));
    OFSTRUCT of;
    const INT hSrc = LZOpenFile("A.TX_", &of, OF_READ);
    const INT hDst = LZOpenFile("B.TXT", &of, OF_CREATE);
    EXPECT_EQ(LZCopy(hSrc, hDst), 1000);
    // The second copy starts again at the beginning of the source, while the destination carries
    // on where the first copy ended: 1000 + 1000 bytes.
    EXPECT_EQ(LZCopy(hSrc, hDst), 1000);
    LZClose(hSrc);
    LZClose(hDst);
    EXPECT_EQ(fs::file_size(Dir("cwd") / "B.TXT"), 2000u);
}

TEST_F(LzExpandTest, refusesOtherStylesAndEmptyNames) {
    OFSTRUCT of;
    // A.TXT does not exist, yet the code expected is not the LZERROR_BADINHANDLE of a missing
    // file: the style alone is reason to refuse.
    EXPECT_EQ(LZOpenFile("A.TXT", &of, OF_WRITE), LZERROR_BADVALUE);
    EXPECT_EQ(LZOpenFile("", &of, OF_READ), LZERROR_BADVALUE);
    EXPECT_EQ(LZOpenFile(nullptr, &of, OF_READ), LZERROR_BADVALUE);
}
