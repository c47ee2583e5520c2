// How a text reads, decided from its bytes when it is opened.

#include "platform/edit/TextKind.h"
#include "platform/edit/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// Checks how bytes decide a text's kind: a table of byte strings with the two expected flags runs
// as one parameterized test, and separate tests cover the global switch, the offsets where a text
// may be split and the UTF-8 helpers. The table needs the switch to be on, so the test that turns
// it off turns it on again before it ends.
struct KindCase {
    const char* name;
    std::string bytes;
    bool bLfBreaks, bUtf8;
};

// The two flags are judged apart. One CR anywhere keeps bLfBreaks false, as in "a\rb\nc", and pure
// ASCII counts as UTF-8 only together with LF breaks. A malformed sequence clears bUtf8 but leaves
// the breaks alone, so "caf\xE9\n" is still an LF file.
const KindCase kKindCases[] = {
    {"emptyIsTheOldKind", "", false, false},
    {"plainAsciiIsTheOldKind", "abc", false, false},
    {"crLfLinesAreTheOldKind", "a\r\nb\r\n", false, false},
    {"anAsciiLfFileIsUtf8", "a\nb\n", true, true},
    {"oneCrLfAndOneLoneLfKeepTheOldRule", "a\r\nb\nc", false, false},
    {"aLoneCrKeepsTheOldRule", "a\rb\nc", false, false},
    {"utf8WithCrLfLines", "\xC5\x82\xC3\xB3\r\n\xE2\x82\xAC", false, true},
    {"utf8WithoutLineBreaks", "\xCE\xB1\xCE\xB2", false, true},
    {"aLatinOneLfFileReadsTheCodePage", "caf\xE9\n", true, false},
    {"aSequenceCutByTheEndIsNotUtf8", "a\n\xE2\x82", true, false},
    {"anOverlongFormIsNotUtf8", "\xC0\xAF\n", true, false},
    {"aSurrogateIsNotUtf8", "\xED\xA0\x80\n", true, false},
    {"pastTheLastCodePointIsNotUtf8", "\xF4\x90\x80\x80", false, false},
    {"aNulStaysACharacterOfAnLfFile", "a\0\nb"s, true, true},
};

class TextKindOfBytes : public testing::TestWithParam<KindCase> {};

TEST_P(TextKindOfBytes, followsTheOpeningRule) {
    const KindCase& c = GetParam();
    const TextKind kind = TextKindOf(c.bytes);
    EXPECT_EQ(kind.bLfBreaks, c.bLfBreaks);
    EXPECT_EQ(kind.bUtf8, c.bUtf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextKindOfBytes, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextKind, withTheSwitchOffEveryTextIsTheOldKind) {
    SetLinuxTextFiles(false);
    EXPECT_EQ(TextKindOf("a\nb\n"), TextKind{});
    EXPECT_EQ(TextKindOf("\xC5\x82"), TextKind{});
    SetLinuxTextFiles(true);
    EXPECT_EQ(TextKindOf("a\nb\n"), (TextKind{true, true}));
}

TEST(TextKind, boundariesNeverFallInsideABreakOrACharacter) {
    // "a", CR LF, the euro sign's three bytes, a stray continuation byte.
    const std::string bytes = "a\r\n\xE2\x82\xAC\x82";
    const TextKind utf8{false, true};
    // Offset 2 would split CR LF, and 4 and 5 lie inside the euro sign. The stray byte at 6 stands
    // alone, and 7, the end of the text, is a boundary too.
    const bool expected[] = {true, true, false, true, false, false, true, true};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(IsTextBoundary(bytes, i, utf8), expected[i]) << i;
    // In the code page every byte is a character; in an LF file CR LF is two.
    EXPECT_TRUE(IsTextBoundary(bytes, 4, TextKind{}));
    EXPECT_TRUE(IsTextBoundary(bytes, 2, TextKind{true, false}));
}

TEST(Utf8, readsEachWellFormedSequenceAsOneCharacterAndEveryOtherByteAlone) {
    const std::string bytes = "\xF0\x9F\x98\x80\xC3\x28";
    EXPECT_EQ(Utf8CharLength(bytes, 0), 4u);
    EXPECT_EQ(Utf8CharAt(bytes, 0), U'\U0001F600');
    // C3 announces a two-byte sequence, but 28 is no continuation byte. C3 is therefore one
    // character, read as U+FFFD, and 28 is read by itself.
    EXPECT_EQ(Utf8CharLength(bytes, 4), 1u);
    EXPECT_EQ(Utf8CharAt(bytes, 4), U'\uFFFD');
    EXPECT_EQ(Utf8CharAt(bytes, 5), U'(');
    std::string written;
    for (const char32_t ch : {U'\u0142', U'\u20AC', U'\U0001F600', U'x'})
        AppendUtf8(written, ch);
    // The characters take two, three, four and one bytes, so every encoded length is written once.
    EXPECT_EQ(written, "\xC5\x82\xE2\x82\xAC\xF0\x9F\x98\x80x");
}

} // namespace
