// The decoder on its own: hand-made streams for the window's corners and for
// damaged or hostile files.

#include "LzTestSupport.h"

#include "platform/lz/SzddCompressor.h"
#include "platform/lz/SzddDecoder.h"

#include <gtest/gtest.h>

using lztest::Bytes;

namespace {

// Puts a header in front of hand-made data. Nothing ties cbExpanded to what the data really give,
// so a case can claim too much or too little; the mode is patched in afterwards at index 8, behind
// the magic.
Bytes WithHeader(DWORD cbExpanded, const Bytes& data, BYTE mode = 'A') {
    SzddHeader header;
    header.cbExpanded = cbExpanded;
    const auto head = header.Serialize();
    Bytes file(head.begin(), head.end());
    file[8] = mode;
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// Leaves out the terminating zero, and stops at the first zero byte, so it suits text only.
Bytes Str(const char* s) {
    return Bytes(s, s + std::char_traits<char>::length(s));
}

struct StreamCase {
    const char* name;
    Bytes file;
    SzddStatus status;
    Bytes expected; // what reaches the sink, whole or not
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of dumping
// its bytes.
void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class SzddDecoderStreams : public testing::TestWithParam<StreamCase> {};

// Control bits are read from the lowest up, 1 for a literal and 0 for a match. In
// overlappingMatchRepeatsItsSource, 0x03 announces 'a', 'b' and then a match; 0xF0, 0xF7 give
// position 0xFF0 and length 7 + 3 = 10, which reads bytes the match itself has just written.
TEST_P(SzddDecoderStreams, expandToTheExpectedBytesAndStatus) {
    const StreamCase& c = GetParam();
    Bytes out;
    EXPECT_EQ(SzddExpand(c.file.data(), c.file.size(), out), c.status);
    // Checked for failing streams too: what was decoded before the error must still reach the
    // sink.
    EXPECT_EQ(out, c.expected);
}

// Window positions: the first byte written goes to 0xFF0. A match is
// b1 = position & 0xFF, b2 = (position >> 4 & 0xF0) | (length - 3).
const StreamCase kStreams[] = {
    {"literalsOnly", WithHeader(3, {0x07, 'a', 'b', 'c'}), SzddStatus::ok, Str("abc")},
    {"matchReadsInitialSpaces", WithHeader(18, {0x00, 0x00, 0x0F}), SzddStatus::ok, Bytes(18, ' ')},
    {"matchStartingAtTheWritePosition", WithHeader(5, {0x00, 0xF0, 0xF2}), SzddStatus::ok,
     Bytes(5, ' ')},
    {"overlappingMatchRepeatsItsSource", WithHeader(12, {0x03, 'a', 'b', 0xF0, 0xF7}),
     SzddStatus::ok, Str("abababababab")},
    {"matchAcrossTheWindowEnd",
     WithHeader(22, {0xFF, 'a', 'b', 'c', 'd', 'e', 'f',  'g', 'h', 0xFF, 'i', 'j',
                     'k',  'l', 'm', 'n', 'o', 'p', 0x03, 'q', 'r', 0xFE, 0xF1}),
     SzddStatus::ok,
     Str("abcdefghijklmnopqrop"
         "qr")},
    {"emptyData", WithHeader(0, {}), SzddStatus::ok, {}},
    {"trailingControlByteWithoutItems",
     WithHeader(8, {0xFF, 's', 'u', 'p', 'e', 'r', 'b', 'u', 'g', 0x00}), SzddStatus::ok,
     Str("superbug")},
    {"dataEndsBeforeTheLength", WithHeader(4, {0x07, 'a', 'b', 'c'}), SzddStatus::truncatedData,
     Str("abc")},
    {"headerOnlyWithALength", WithHeader(5, {}), SzddStatus::truncatedData, {}},
    {"cutBetweenTheBytesOfAMatch", WithHeader(5, {0x01, 'a', 0xF0}), SzddStatus::truncatedData,
     Str("a")},
    {"halfAMatchAfterTheWholeLength", WithHeader(3, {0x00, 0xF0, 0xF0, 0x00}),
     SzddStatus::truncatedData, Str("   ")},
    {"lengthClaimingFourGibibytes", WithHeader(0xFFFFFFFF, {0x03, 'h', 'i'}),
     SzddStatus::truncatedData, Str("hi")},
    {"moreLiteralsThanTheLength", WithHeader(2, {0x07, 'a', 'b', 'c'}), SzddStatus::tooLong,
     Str("ab")},
    {"matchPastTheLengthStopsAtIt", WithHeader(4, {0x00, 0x00, 0x0F}), SzddStatus::tooLong,
     Bytes(4, ' ')},
    {"unknownMode", WithHeader(3, {0x07, 'a', 'b', 'c'}, 'B'), SzddStatus::unknownMode, {}},
    {"headerCutShort",
     Bytes{0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33, 'A', 0, 3},
     SzddStatus::truncatedHeader,
     {}},
    {"badMagic",
     Bytes{'S', 'Z', 'D', 'E', 0x88, 0xF0, 0x27, 0x33, 'A', 0, 1, 0, 0, 0, 1, 'z'},
     SzddStatus::notCompressed,
     {}},
    {"shorterThanTheMagic", Str("SZDD"), SzddStatus::notCompressed, {}},
};

// In matchAcrossTheWindowEnd the letters a to p fill 0xFF0 to 0xFFF, and q and r wrap to 0 and 1.
// The match at 0xFFE with length 4 therefore reads "opqr" across the edge.
INSTANTIATE_TEST_SUITE_P(All, SzddDecoderStreams, testing::ValuesIn(kStreams),
                         [](const auto& info) { return std::string(info.param.name); });

// A sink that takes a limited number of bytes, as a full disk does.
class FullSink : public SzddSink {
public:
    explicit FullSink(std::size_t room) : m_room(room) {}
    bool Write(const BYTE*, std::size_t n) override {
        // A write that does not fit is refused whole and uses up no room, so m_room cannot wrap
        // below zero.
        if (n > m_room)
            return false;
        m_room -= n;
        return true;
    }

private:
    std::size_t m_room;
};

Bytes Compressed(const Bytes& data) {
    Bytes out;
    EXPECT_TRUE(SzddCompressor::Compress(data.data(), data.size(), 'T', out));
    return out;
}

} // namespace

TEST(SzddDecoder, givesTheSameResultForAnySplitOfTheInput) {
    const Bytes original = lztest::Text(20000);
    const Bytes file = Compressed(original);
    for (std::size_t piece :
         {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(17), std::size_t(4096)}) {
        SzddVectorSink sink;
        SzddDecoder decoder(static_cast<DWORD>(original.size()), sink);
        // The decoder takes only the data behind the header; the length that the header would give
        // goes to its constructor.
        for (std::size_t i = SzddHeader::kSize; i < file.size(); i += piece) {
            const std::size_t n = std::min(piece, file.size() - i);
            // With one-byte pieces a call can end after a control byte or between the two bytes of
            // a match. Feed must carry that state over and still answer ok; only Finish can tell
            // that data are missing.
            ASSERT_EQ(decoder.Feed(file.data() + i, n), SzddStatus::ok) << "piece " << piece;
        }
        EXPECT_EQ(decoder.Finish(), SzddStatus::ok) << "piece " << piece;
        EXPECT_EQ(sink.Bytes(), original) << "piece " << piece;
    }
}

// Data that goes on past the header's length stops exactly at the length,
// wherever the length falls: inside a group, at the edge of the output
// buffer, or just before the end.
TEST(SzddDecoder, stopsExactlyAtAClaimedLengthShorterThanTheData) {
    const Bytes original = lztest::Text(200000);
    const Bytes file = Compressed(original);
    // 144 is 8 × 18, the most that one control byte's group can yield, and is tried with its
    // neighbours, as is 65536. With 0 the very first item is already too much.
    for (std::size_t nClaimed : {std::size_t(0), std::size_t(1), std::size_t(143), std::size_t(144),
                                 std::size_t(145), std::size_t(65535), std::size_t(65536),
                                 std::size_t(65537), original.size() - 1}) {
        SzddVectorSink sink;
        SzddDecoder decoder(static_cast<DWORD>(nClaimed), sink);
        EXPECT_EQ(decoder.Feed(file.data() + SzddHeader::kSize, file.size() - SzddHeader::kSize),
                  SzddStatus::tooLong)
            << "claimed " << nClaimed;
        decoder.Finish();
        // Must stop the test on a mismatch: the std::equal below takes no end for original, so a
        // longer output could read past it.
        ASSERT_EQ(sink.Bytes().size(), nClaimed);
        EXPECT_TRUE(std::equal(sink.Bytes().begin(), sink.Bytes().end(), original.begin()))
            << "claimed " << nClaimed;
    }
}

TEST(SzddDecoder, reportsEveryCutOfAValidFileAsTruncated) {
    const Bytes original = lztest::Text(3000);
    const Bytes file = Compressed(original);
    // Starts with the bare header and leaves out the full size, which would be valid. Even one
    // byte short, the last item is incomplete, so the output stays shorter than the original.
    for (std::size_t n = SzddHeader::kSize; n < file.size(); ++n) {
        Bytes out;
        ASSERT_EQ(SzddExpand(file.data(), n, out), SzddStatus::truncatedData) << "cut at " << n;
        ASSERT_LT(out.size(), original.size());
        ASSERT_TRUE(std::equal(out.begin(), out.end(), original.begin())) << "cut at " << n;
    }
}

TEST(SzddDecoder, reportsASinkThatRefusesBytesAsAWriteFailure) {
    const Bytes original(200000, 'q');
    const Bytes file = Compressed(original);
    FullSink sink(100000);
    SzddDecoder decoder(static_cast<DWORD>(original.size()), sink);
    // The result is not checked here: the test only requires that the refusal, due once more than
    // 100000 of the 200000 bytes are offered, is known by Finish.
    decoder.Feed(file.data() + SzddHeader::kSize, file.size() - SzddHeader::kSize);
    EXPECT_EQ(decoder.Finish(), SzddStatus::writeFailed);
}

TEST(SzddDecoder, stopsTakingInputAfterAnError) {
    SzddVectorSink sink;
    SzddDecoder decoder(1, sink);
    const Bytes data = {0x07, 'a', 'b', 'c'};
    EXPECT_EQ(decoder.Feed(data.data(), data.size()), SzddStatus::tooLong);
    // The first call kept 'a' and failed on 'b', as the length is 1. A further call must repeat
    // that status and add nothing, and Finish must not turn it into ok.
    EXPECT_EQ(decoder.Feed(data.data(), data.size()), SzddStatus::tooLong);
    EXPECT_EQ(decoder.Finish(), SzddStatus::tooLong);
    EXPECT_EQ(sink.Bytes(), Str("a"));
}
