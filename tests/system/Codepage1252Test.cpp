/*
 * Checks the conversion between code page 1252 bytes and UTF-16 both ways, for whole strings and
 * for single characters, including what becomes of characters that have no byte.
 */
#include "platform/system/Codepage1252.h"

#include <gtest/gtest.h>

TEST(Codepage1252, everyByteSurvivesARoundTrip) {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    std::u16string text = AnsiToUnicode(bytes);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(UnicodeToAnsi(text), bytes);
}

TEST(Codepage1252, mapsTheSpecialRangeToItsCharacters) {
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no printable character in the code page and
    // map to the control character of the same number, so they too come back unchanged from a
    // round trip.
    struct Case {
        unsigned char byte;
        char16_t ch;
    } cases[] = {
        {0x80, u'\u20AC'}, {0x85, u'\u2026'}, {0x8A, u'\u0160'}, {0x93, u'\u201C'},
        {0x99, u'\u2122'}, {0x9F, u'\u0178'}, {0x81, u'\u0081'}, {0x8D, u'\u008D'},
        {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x9D, u'\u009D'}, {0xE9, u'\u00E9'},
    };
    for (const Case& c : cases) {
        std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(AnsiToUnicode(byte), std::u16string(1, c.ch)) << int(c.byte);
        char out = 0;
        EXPECT_TRUE(AnsiFromUnicodeChar(c.ch, &out)) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(out), c.byte);
    }
}

TEST(Codepage1252, refusesCharactersTheCodePageCannotHold) {
    // A refusal must leave the output alone: the 'x' has to be there still after all three calls.
    char out = 'x';
    EXPECT_FALSE(AnsiFromUnicodeChar(u'\u0080', &out)); // its byte stands for the euro sign
    EXPECT_FALSE(AnsiFromUnicodeChar(u'\u0100', &out));
    EXPECT_FALSE(AnsiFromUnicodeChar(u'\u4E2D', &out));
    EXPECT_EQ(out, 'x');
}

TEST(Codepage1252, replacesEachUnrepresentableCharacterByTheDefault) {
    // A surrogate pair (U+1F600) is one character and so one default byte;
    // a lone surrogate is one character too.
    std::u16string text = u"a\u4E2Db\U0001F600c\xD800"
                          u"d\u20AC";
    // The pair takes two UTF-16 units but gives one '?', so the nine units of the text become
    // eight bytes.
    EXPECT_EQ(UnicodeToAnsi(text), "a?b?c?d\x80");
    EXPECT_EQ(UnicodeToAnsi(u"\u4E2D", '_'), "_");
}
