// The compressor: what it writes expands to the original, and it writes less
// than a plain greedy parse would.

#include "LzTestSupport.h"

#include "platform/lz/SzddCompressor.h"
#include "platform/lz/SzddDecoder.h"

#include <gtest/gtest.h>

using lztest::Bytes;

namespace {

class SzddRoundTrip : public testing::TestWithParam<lztest::Sample> {};

TEST_P(SzddRoundTrip, expandsToTheOriginalBytes) {
    const Bytes& original = GetParam().data;
    Bytes file, back;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 'E', file));
    ASSERT_EQ(SzddExpand(file.data(), file.size(), back), SzddStatus::ok);
    EXPECT_EQ(back, original);
}

TEST_P(SzddRoundTrip, expandsToTheOriginalWithAShortMatchSearch) {
    const Bytes& original = GetParam().data;
    Bytes file, back;
    // The last argument bounds the match search; a poorer choice of matches may cost size but must
    // not change the expanded bytes.
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 'E', file, 1));
    ASSERT_EQ(SzddExpand(file.data(), file.size(), back), SzddStatus::ok);
    EXPECT_EQ(back, original);
}

INSTANTIATE_TEST_SUITE_P(Samples, SzddRoundTrip, testing::ValuesIn(lztest::Samples()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(SzddCompressor, writesTheHeaderWithTheMissingCharacterAndLength) {
    // 70000 is 0x11170, more than 16 bits hold, so the length field is checked beyond its two low
    // bytes.
    const Bytes original = lztest::Text(70000);
    Bytes file;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 'E', file));
    SzddHeader header;
    ASSERT_EQ(SzddHeader::Parse(file.data(), file.size(), header), SzddStatus::ok);
    EXPECT_EQ(header.chMissing, 'E');
    EXPECT_EQ(header.cbExpanded, 70000u);
}

TEST(SzddCompressor, usesTheInitialSpacesForLeadingBlanks) {
    // Forty blanks fit in three matches of the window's initial spaces.
    const Bytes original(40, ' ');
    Bytes file;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 0, file));
    // A match covers at most 18 bytes, so 40 blanks split as 18 + 18 + 4. That takes one control
    // byte and three matches of two bytes each: seven bytes after the header.
    EXPECT_EQ(file.size(), SzddHeader::kSize + 1 + 3 * 2);
}

TEST(SzddCompressor, keepsRandomDataWithinAnEighthOfItsSize) {
    const Bytes original = lztest::RandomBytes(80000, 9);
    Bytes file;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 0, file));
    // The worst case is all literals, with one control byte for every eight: 80000 bytes need
    // 10000 control bytes. The final 1 leaves room for a last, partly filled group.
    EXPECT_LE(file.size(), SzddHeader::kSize + original.size() + original.size() / 8 + 1);
}

TEST(SzddCompressor, compressesBetterWithALongerMatchSearch) {
    const Bytes original = lztest::Text(200000);
    Bytes quick, thorough;
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 0, quick, 1));
    ASSERT_TRUE(SzddCompressor::Compress(original.data(), original.size(), 0, thorough));
    // Both calls get the same text and differ only in the search argument, so the size difference
    // comes from the search alone.
    EXPECT_LT(thorough.size(), quick.size());
    EXPECT_LT(thorough.size(), original.size() / 3);
}
