// Files from the Debian mscompress package's tools expand with ours, and ours
// with theirs. The tools must be installed: a missing tool fails the test.
//
// mscompress 0.4 writes wrong data for inputs shorter than 16 bytes (its own
// msexpand does not get them back either), so those inputs are checked in
// the other direction only.

#include "LzTestSupport.h"

#include "platform/lz/SzddCompressor.h"
#include "platform/lz/SzddDecoder.h"

#include <gtest/gtest.h>

using lztest::Bytes;

namespace {

constexpr std::size_t kSmallestInputMscompressGetsRight = 16;

class SzddInterop : public testing::TestWithParam<lztest::Sample> {
protected:
    void SetUp() override {
        ASSERT_EQ(lztest::Run("command -v mscompress >/dev/null && command -v msexpand >/dev/null"),
                  0)
            << "the mscompress package (mscompress, msexpand) is not installed";
    }

    // What mscompress makes of the data: it names its output itself, with '_' appended.
    Bytes Mscompress(const Bytes& data) {
        lztest::WriteFile(m_dir.Path() / "in.bin", data);
        EXPECT_EQ(lztest::Run("cd '" + m_dir.Path().string() + "' && mscompress in.bin"), 0);
        return lztest::ReadFile(m_dir.Path() / "in.bin_");
    }

    Bytes Msexpand(const Bytes& file) {
        lztest::WriteFile(m_dir.Path() / "ours.bi_", file);
        const std::string dir = "'" + m_dir.Path().string() + "/";
        EXPECT_EQ(lztest::Run("msexpand < " + dir + "ours.bi_' > " + dir + "back.bin'"), 0);
        return lztest::ReadFile(m_dir.Path() / "back.bin");
    }

    lztest::TempDir m_dir;
};

TEST_P(SzddInterop, msexpandRestoresWhatWeCompress) {
    const Bytes& original = GetParam().data;
    Bytes file;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 'n', file));
    EXPECT_EQ(Msexpand(file), original);
}

// 7-Zip's reader is a third, independent one; it is not among the tools the
// build requires, so the check is skipped where it is not installed.
TEST_P(SzddInterop, sevenZipRestoresWhatWeCompress) {
    if (lztest::Run("command -v 7zz >/dev/null") != 0)
        GTEST_SKIP() << "7zz (Debian package 7zip) is not installed";
    const Bytes& original = GetParam().data;
    Bytes file;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 'n', file));
    lztest::WriteFile(m_dir.Path() / "ours.bi_", file);
    const std::string dir = "'" + m_dir.Path().string() + "/";
    ASSERT_EQ(
        lztest::Run("7zz e -tMsLZ -so " + dir + "ours.bi_' > " + dir + "back.bin' 2>/dev/null"), 0);
    EXPECT_EQ(lztest::ReadFile(m_dir.Path() / "back.bin"), original);
}

class SzddInteropFromMscompress : public SzddInterop {};

TEST_P(SzddInteropFromMscompress, weRestoreWhatMscompressCompresses) {
    const Bytes& original = GetParam().data;
    const Bytes file = Mscompress(original);
    Bytes back;
    ASSERT_EQ(SzddExpand(file.data(), file.size(), back), SzddStatus::ok);
    EXPECT_EQ(back, original);
}

TEST_P(SzddInteropFromMscompress, weCompressNoLargerThanMscompress) {
    const Bytes& original = GetParam().data;
    Bytes ours;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 'n', ours));
    EXPECT_LE(ours.size(), Mscompress(original).size());
}

std::vector<lztest::Sample> SamplesMscompressGetsRight() {
    std::vector<lztest::Sample> samples = lztest::Samples();
    std::erase_if(samples, [](const lztest::Sample& s) {
        return s.data.size() < kSmallestInputMscompressGetsRight;
    });
    return samples;
}

const auto kSampleName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Samples, SzddInterop, testing::ValuesIn(lztest::Samples()), kSampleName);
INSTANTIATE_TEST_SUITE_P(Samples, SzddInteropFromMscompress,
                         testing::ValuesIn(SamplesMscompressGetsRight()), kSampleName);

} // namespace
