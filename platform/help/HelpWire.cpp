/*
 * Provides the small codecs that the message lines are built from: percent-encoding for texts,
 * splitting at blanks and bounded decimal numbers. Encoding turns a blank inside a text into %20,
 * which is what lets SplitFields cut at every blank; decoding must therefore follow the split. The
 * fields are views into the given line and must not outlive its storage.
 */
#include "platform/help/HelpWire.h"

namespace {

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

bool IsUnreserved(unsigned char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == '_' || ch == '.' || ch == '/' || ch == '~';
}

} // namespace

std::string PercentEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char ch : text) {
        // The cast keeps a byte from 0x80 up from becoming a negative index; 0xE9 becomes %E9.
        const auto byte = static_cast<unsigned char>(ch);
        if (IsUnreserved(byte)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // With <= an empty line still gives one empty field, and "a " gives "a" and "".
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view digits, std::uint64_t maximum) {
    if (digits.empty() || digits.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        const unsigned digit = static_cast<unsigned>(ch - '0');
        // Tests value * 10 + digit <= maximum without overflow. At maximum 255 and value 25, digit
        // 5 passes because 250 / 10 is 25, but 6 fails because 249 / 10 is 24.
        if (digit > maximum || value > (maximum - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}
