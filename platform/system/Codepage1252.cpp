/*
 * Converts between code page bytes and UTF-16 through one table for 0x80 to 0x9F, indexed by the
 * byte in one direction and searched by value in the other.
 */
#include "platform/system/Codepage1252.h"

#include <array>

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page is the
// same as the first 256 Unicode characters.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t CharFromAnsi(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

bool IsHighSurrogate(char16_t ch) {
    return ch >= 0xD800 && ch <= 0xDBFF;
}
bool IsLowSurrogate(char16_t ch) {
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

} // namespace

std::u16string AnsiToUnicode(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (char byte : text)
        result += CharFromAnsi(static_cast<unsigned char>(byte));
    return result;
}

bool AnsiFromUnicodeChar(char16_t ch, char* pOut) {
    // Values 0x80 to 0x9F must go to the table search: U+0081 is found at index 1 and gives byte
    // 0x81, but U+0080 is not in the table and fails.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        *pOut = static_cast<char>(ch);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == ch) {
            *pOut = static_cast<char>(0x80 + i);
            return true;
        }
    }
    // *pOut is not written on this path, so a caller may read it only after true.
    return false;
}

std::string UnicodeToAnsi(std::u16string_view text, char chDefault) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char byte;
        if (AnsiFromUnicodeChar(text[i], &byte)) {
            result += byte;
            continue;
        }
        // Skipping the low half makes a pair yield one chDefault; a lone surrogate also yields
        // one, and the unit after it is converted by itself.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        result += chDefault;
    }
    return result;
}
