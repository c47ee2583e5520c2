/*
 * Walks, decodes and writes UTF-8 held in plain bytes. Utf8SequenceLength is the single judge of
 * what is well formed; length, decoding, validation and boundary tests all rest on it, so they
 * agree on where a character starts. Bytes it rejects are still stepped over one at a time, which
 * keeps a walk moving through malformed text.
 */
#include "platform/edit/Utf8.h"

// The character tables are QtCore's; no widget or painter is involved.
#include <QChar>

namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

size_t Utf8SequenceLength(std::string_view bytes, size_t nPos) {
    if (nPos >= bytes.size())
        return 0;
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[nPos + i]); };
    const unsigned char b0 = at(0);
    if (b0 < 0x80)
        return 1;
    size_t nLength = 0;
    // The second byte's range rules out overlong forms, surrogates and
    // code points past U+10FFFF.
    unsigned char nLow = 0x80, nHigh = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        nLength = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        nLength = 3;
        if (b0 == 0xE0)
            nLow = 0xA0;
        if (b0 == 0xED)
            nHigh = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        nLength = 4;
        if (b0 == 0xF0)
            nLow = 0x90;
        if (b0 == 0xF4)
            nHigh = 0x8F;
    } else {
        return 0;
    }
    // Checked before any later byte is read, so a sequence cut off by the end of the text counts
    // as malformed.
    if (bytes.size() - nPos < nLength)
        return 0;
    if (at(1) < nLow || at(1) > nHigh)
        return 0;
    for (size_t i = 2; i < nLength; ++i)
        if (!IsContinuation(at(i)))
            return 0;
    return nLength;
}

size_t Utf8CharLength(std::string_view bytes, size_t nPos) {
    const size_t nLength = Utf8SequenceLength(bytes, nPos);
    return nLength ? nLength : 1;
}

char32_t Utf8CharAt(std::string_view bytes, size_t nPos) {
    const size_t nLength = Utf8SequenceLength(bytes, nPos);
    if (nLength == 0)
        return 0xFFFD;
    const auto b0 = static_cast<unsigned char>(bytes[nPos]);
    if (nLength == 1)
        return b0;
    // The shift leaves the lead byte's payload: five bits for two bytes, four for three, three for
    // four. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t ch = b0 & (0x7F >> nLength);
    for (size_t i = 1; i < nLength; ++i)
        ch = (ch << 6) | (static_cast<unsigned char>(bytes[nPos + i]) & 0x3F);
    return ch;
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t nLength = Utf8SequenceLength(bytes, i);
        if (nLength == 0)
            return false;
        i += nLength;
    }
    return true;
}

bool IsUtf8Boundary(std::string_view bytes, size_t nPos) {
    if (nPos == 0 || nPos >= bytes.size() || !IsContinuation(bytes[nPos]))
        return true;
    // A byte that is no continuation begins a character, so the sequence
    // that might hold nPos starts at the nearest such byte, three back at most.
    for (size_t nBack = 1; nBack <= 3 && nBack <= nPos; ++nBack) {
        // The sequence covers nPos only when it is longer than the distance back. With E2 82 AC at
        // 0 and nPos 2, the lead is two back and the length is 3, so nPos is inside. A malformed
        // lead has length 0 and holds nothing.
        if (!IsContinuation(bytes[nPos - nBack]))
            return Utf8SequenceLength(bytes, nPos - nBack) <= nBack;
    }
    // Three continuation bytes in a row before nPos put any lead too far back to reach it.
    return true;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

char32_t FoldUnicodeCase(char32_t ch) {
    return QChar::toCaseFolded(ch);
}

bool IsUnicodeWordChar(char32_t ch) {
    return ch == U'_' || QChar::isLetterOrNumber(ch);
}
