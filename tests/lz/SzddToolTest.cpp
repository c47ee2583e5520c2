// The szdd tool as the build runs it to make the distribution files.

#include "LzTestSupport.h"

#include "platform/lz/SzddCompressor.h"
#include "platform/lz/SzddDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace fs = std::filesystem;
using lztest::Bytes;

namespace {

class SzddToolTest : public testing::Test {
protected:
    // File names in args are relative to the test's directory. The single quotes keep a space in
    // either path from splitting the command.
    int Szdd(const std::string& args) {
        return lztest::Run(std::string("cd '") + m_dir.Path().string() + "' && '" SZDD_TOOL "' " +
                           args + " 2>/dev/null");
    }
    // Runs the tool after the shell commands in prefix; what it printed.
    std::string SzddMessages(const std::string& prefix, const std::string& args) {
        // The prefix runs in the same shell as the tool, so a limit or trap set there holds for
        // the tool too. The pipe carries standard output only, hence 2>&1.
        const std::string command = "cd '" + m_dir.Path().string() + "' && " + prefix + "'" +
                                    SZDD_TOOL + "' " + args + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[256];
        // A null pipe skips the loop, which leaves the text empty and the status -1.
        for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        // pclose gives the shell's wait status, not its plain exit code, so compare it with zero
        // only.
        m_nStatus = pipe ? ::pclose(pipe) : -1;
        return text;
    }
    fs::path File(const char* name) const { return m_dir.Path() / name; }
    // Counts everything in the directory, so a temporary or partial file left by the tool shows up
    // as one too many.
    std::size_t FileCount() const {
        return std::size_t(
            std::distance(fs::directory_iterator(m_dir.Path()), fs::directory_iterator()));
    }

    lztest::TempDir m_dir;
    int m_nStatus = 0;
};

class SzddToolExpands : public SzddToolTest, public testing::WithParamInterface<lztest::Sample> {};

// The samples reach the format's corners; the larger inputs below make the
// tool read its input in several pieces and write many output buffers.
std::vector<lztest::Sample> ToolSamples() {
    std::vector<lztest::Sample> samples = lztest::Samples();
    samples.push_back({"inputOfSeveralPieces", lztest::RandomBytes(700000, 9)});
    // The 17 bytes past 1 MiB keep the output from ending exactly on a power-of-two buffer.
    samples.push_back({"outputOfManyBuffers", lztest::Text(1024 * 1024 + 17)});
    return samples;
}

} // namespace

TEST_P(SzddToolExpands, toTheBytesThatWereCompressed) {
    const Bytes& original = GetParam().data;
    Bytes file;
    // The stored 'T' is what turns IN.TX_ into IN.TXT when no output name is given.
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 'T', file));
    lztest::WriteFile(File("IN.TX_"), file);
    ASSERT_EQ(Szdd("expand IN.TX_"), 0);
    EXPECT_TRUE(lztest::ReadFile(File("IN.TXT")) == original);
    EXPECT_EQ(FileCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Samples, SzddToolExpands, testing::ValuesIn(ToolSamples()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SzddToolTest, compressesUnderTheInstalledNameAndExpandsToIt) {
    const Bytes program = lztest::RandomBytes(30000, 11);
    lztest::WriteFile(File("vellum"), program);
    // The header's character comes from the -n name: "vellum" would give 'm', VELLUM.EXE gives
    // 'E'.
    ASSERT_EQ(Szdd("compress -n VELLUM.EXE vellum VELLUM.EX_"), 0);
    const Bytes file = lztest::ReadFile(File("VELLUM.EX_"));
    // Stops on a file shorter than a header, as the next check indexes byte 9, where the missing
    // character is stored.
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
    // The header stays whole; only the compressed data comes up short.
    file.resize(file.size() - 3);
    lztest::WriteFile(File("A.TX_"), file);
    lztest::WriteFile(File("KEEP.TXT"), Bytes(5, 'k'));
    EXPECT_NE(Szdd("expand A.TX_ KEEP.TXT"), 0);
    EXPECT_EQ(lztest::ReadFile(File("KEEP.TXT")), Bytes(5, 'k'));
    // A.TXT, A.TX_ and KEEP.TXT, with no partial output beside them.
    EXPECT_EQ(FileCount(), 3u);
}

TEST_F(SzddToolTest, refusesToWriteOverItsInput) {
    // The name already ends in an underscore, so the default output name is the input's own.
    lztest::WriteFile(File("A_"), Bytes(20, 'a'));
    EXPECT_NE(Szdd("compress A_"), 0);
    EXPECT_EQ(lztest::ReadFile(File("A_")), Bytes(20, 'a'));
    EXPECT_NE(Szdd("expand MISSING.EX_ OUT"), 0);
    EXPECT_FALSE(fs::exists(File("OUT")));
}

TEST_F(SzddToolTest, reportsAnOutputThatCannotTakeTheBytesAndLeavesTheTargetAlone) {
    // More than the limit below even with the larger block: 256 * 1024 = 262144.
    lztest::WriteFile(File("BIG.TXT"), lztest::RandomBytes(300000, 5));
    ASSERT_EQ(Szdd("compress BIG.TXT"), 0);
    lztest::WriteFile(File("KEEP.TXT"), Bytes(5, 'k'));
    // Files are limited to 256 blocks (of 512 or 1024 bytes, as the shell
    // counts), below the expanded size; with the limit's signal ignored a
    // write past it fails as a full disk's would.
    const std::string message =
        SzddMessages("ulimit -f 256 && trap '' XFSZ && ", "expand BIG.TX_ KEEP.TXT");
    EXPECT_NE(m_nStatus, 0);
    // This is the system's text for EFBIG, the error a write past the limit gets once SIGXFSZ is
    // ignored.
    EXPECT_THAT(message, testing::HasSubstr("KEEP.TXT: File too large"));
    EXPECT_EQ(lztest::ReadFile(File("KEEP.TXT")), Bytes(5, 'k'));
    EXPECT_EQ(FileCount(), 3u);
}
