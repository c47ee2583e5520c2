/*
 * Checks and converts a help file in stages: it drops a byte order mark, rejects NUL bytes, splits
 * the lines, reads the character set from the first one and then brings the others to UTF-8. A
 * Windows-1252 line is converted, a UTF-8 line is only checked. Splitting comes before the
 * character set is known, which works because CR and LF are the same single bytes in both. After a
 * failure past the splitting, lines still holds the split text.
 */
#include "platform/help/HelpTextDecoder.h"

#include "platform/system/Codepage1252.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& ch : result)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return result;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The length of the UTF-8 sequence that starts with lead, or 0 when lead cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        // Three bytes are enough, because the caller passes single UTF-16 units. U+20AC becomes E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            ch = (ch << 6) | (next & 0x3F);
        }
        // The smallest value that needs each length, indexed by length. E0 80 80 decodes to 0,
        // below 0x800, and so is refused as overlong.
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ch < minimum[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string Utf8FromAnsi(std::string_view text) {
    std::string out;
    for (char16_t ch : AnsiToUnicode(text))
        AppendUtf8(out, ch);
    return out;
}

bool HelpTextDecoder::Decode(std::string_view bytes, std::vector<std::string>& lines,
                             std::string& error) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (bytes.find('\0') != std::string_view::npos) {
        error = "the file holds a NUL byte; it is not a help text";
        return false;
    }
    lines = SplitLines(bytes);
    Charset charset;
    if (!ParseHeader(lines.front(), charset, error))
        return false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (charset == Charset::windows1252) {
            lines[i] = Utf8FromAnsi(lines[i]);
        } else if (!IsValidUtf8(lines[i])) {
            error = "line " + std::to_string(i + 1) + ": the text is not valid UTF-8";
            return false;
        }
    }
    return true;
}

bool HelpTextDecoder::ParseHeader(std::string_view line, Charset& charset, std::string& error) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0] != kMagic) {
        error = "line 1: not a help file (it must begin with \"HELPTEXT 1 UTF-8\" or "
                "\"HELPTEXT 1 WINDOWS-1252\")";
        return false;
    }
    if (words.size() < 2 || words[1] != kVersion) {
        error = "line 1: unsupported help file version" +
                (words.size() < 2 ? std::string() : " \"" + words[1] + "\"");
        return false;
    }
    // Exactly three words are needed; with fewer or more the name stays empty and fails below. The
    // name may be in either case, but the magic word and the version must match exactly.
    const std::string name = words.size() == 3 ? Upper(words[2]) : std::string();
    if (name == "UTF-8") {
        charset = Charset::utf8;
    } else if (name == "WINDOWS-1252" || name == "CP1252") {
        charset = Charset::windows1252;
    } else {
        error = "line 1: the character set must be UTF-8 or WINDOWS-1252";
        return false;
    }
    return true;
}

// The result has at least one line, even for empty text, and Decode relies on this when it takes
// lines.front(). A final LF adds an empty last line: "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> HelpTextDecoder::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}
