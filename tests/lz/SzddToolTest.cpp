// The szdd tool as the build runs it to make the distribution files.

#include "LzTestSupport.h"

#include "platform/lz/SzddDecoder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using lztest::Bytes;

namespace {

class SzddToolTest : public testing::Test {
protected:
    int Szdd(const std::string& args) {
        return lztest::Run(std::string("cd '") + m_dir.Path().string() + "' && '" SZDD_TOOL "' " +
                           args + " 2>/dev/null");
    }
    fs::path File(const char* name) const { return m_dir.Path() / name; }

    lztest::TempDir m_dir;
};

} // namespace

TEST_F(SzddToolTest, compressesUnderTheInstalledNameAndExpandsToIt) {
    const Bytes program = lztest::RandomBytes(30000, 11);
    lztest::WriteFile(File("vellum"), program);
    ASSERT_EQ(Szdd("compress -n VELLUM.EXE vellum VELLUM.EX_"), 0);
    const Bytes file = lztest::ReadFile(File("VELLUM.EX_"));
    ASSERT_GE(file.size(), SzddHeader::kSize);
    EXPECT_EQ(file[9], 'E');
    ASSERT_EQ(Szdd("expand VELLUM.EX_"), 0);
    EXPECT_EQ(lztest::ReadFile(File("VELLUM.EXE")), program);
}

TEST_F(SzddToolTest, namesTheOutputAfterTheInputByDefault) {
    lztest::WriteFile(File("README.TXT"), lztest::Text(900));
    ASSERT_EQ(Szdd("compress README.TXT"), 0);
    ASSERT_EQ(Szdd("expand README.TX_ BACK.TXT"), 0);
    EXPECT_EQ(lztest::ReadFile(File("BACK.TXT")), lztest::Text(900));
}

TEST_F(SzddToolTest, leavesTheTargetAloneWhenTheInputIsDamaged) {
    lztest::WriteFile(File("A.TXT"), lztest::Text(2000));
    ASSERT_EQ(Szdd("compress A.TXT"), 0);
    Bytes file = lztest::ReadFile(File("A.TX_"));
    file.resize(file.size() - 3);
    lztest::WriteFile(File("A.TX_"), file);
    lztest::WriteFile(File("KEEP.TXT"), Bytes(5, 'k'));
    EXPECT_NE(Szdd("expand A.TX_ KEEP.TXT"), 0);
    EXPECT_EQ(lztest::ReadFile(File("KEEP.TXT")), Bytes(5, 'k'));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.Path()), fs::directory_iterator()), 3);
}

TEST_F(SzddToolTest, refusesToWriteOverItsInput) {
    lztest::WriteFile(File("A_"), Bytes(20, 'a'));
    EXPECT_NE(Szdd("compress A_"), 0);
    EXPECT_EQ(lztest::ReadFile(File("A_")), Bytes(20, 'a'));
    EXPECT_NE(Szdd("expand MISSING.EX_ OUT"), 0);
    EXPECT_FALSE(fs::exists(File("OUT")));
}
