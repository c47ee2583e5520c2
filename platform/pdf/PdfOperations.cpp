/*
 * Splits decoded page content into operations, each an operator with the operands written before
 * it. ContentReader goes through the text by position, sorting bytes with a lookup table; what
 * does not read as an operand is read again as an operator. Operands collect in one flat list, and
 * the operations get their spans of it after the last token. Operands and operators refer to the
 * caller's text, which must outlive them. Strings keep their written form until Bytes decodes
 * them.
 */
#include "platform/pdf/PdfOperations.h"

#include <array>
#include <charconv>

namespace {

enum CharClass : unsigned char { kRegular, kSpace, kDelimiter };

constexpr std::array<CharClass, 256> MakeClasses() {
    // The table starts as zeros, which is kRegular, so that enumerator has to stay first.
    std::array<CharClass, 256> classes{};
    for (const unsigned char ch : {' ', '\n', '\r', '\t', '\f', '\0'})
        classes[ch] = kSpace;
    for (const unsigned char ch : std::string_view("()<>[]{}/%"))
        classes[ch] = kDelimiter;
    return classes;
}

constexpr std::array<CharClass, 256> kClasses = MakeClasses();

CharClass ClassOf(char ch) {
    // Where char is signed, a byte above 0x7F would be a negative index without the cast.
    return kClasses[static_cast<unsigned char>(ch)];
}

bool IsHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int HexValue(char ch) {
    // Needs a character that passed IsHexDigit. Setting bit 0x20 folds capitals: 'F' becomes 'f',
    // 5 past 'a', giving 15.
    return ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10;
}

// The bytes of a literal string written "(...)", delimiters included.
std::string LiteralBytes(std::string_view text) {
    std::string bytes;
    // The bounds leave out both parentheses; the i + 2 tests below keep a look ahead from taking
    // the closing one as content.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r') {
            // A line end in a string reads as one line feed.
            if (i + 2 < text.size() && text[i + 1] == '\n')
                ++i;
            ch = '\n';
        } else if (ch == '\\' && i + 2 < text.size()) {
            ch = text[++i];
            static constexpr std::string_view escapes = "n\nr\rt\tb\bf\f";
            // Escape letters stand at even places, each followed by its byte. A real line feed
            // after the backslash is found at place 1, which is odd, and so goes on to the
            // continued line below.
            if (const std::size_t n = escapes.find(ch); n != std::string_view::npos && n % 2 == 0) {
                ch = escapes[n + 1];
            } else if (ch >= '0' && ch <= '7') {
                int nValue = ch - '0';
                // Takes up to two more octal digits: \101 goes 1, 8, 65, which is 'A'. The cast
                // below keeps the low eight bits of a value past 255.
                for (int k = 0;
                     k < 2 && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7'; ++k)
                    nValue = nValue * 8 + (text[++i] - '0');
                ch = static_cast<char>(nValue);
            } else if (ch == '\r' || ch == '\n') {
                // A line continued: the line end belongs to no byte.
                if (ch == '\r' && i + 2 < text.size() && text[i + 1] == '\n')
                    ++i;
                continue;
            }
        }
        // Any other escaped character stands for itself, its backslash already dropped: "\(" adds
        // "(".
        bytes += ch;
    }
    return bytes;
}

// The bytes of a hexadecimal string written "<...>"; a last odd digit
// stands for its high half.
std::string HexBytes(std::string_view text) {
    std::string digits;
    // The angle brackets and any white space between digits fall out here.
    for (const char ch : text)
        if (IsHexDigit(ch))
            digits += ch;
    if (digits.size() % 2 != 0)
        digits += '0';
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(HexValue(digits[i]) * 16 + HexValue(digits[i + 1]));
    return bytes;
}

// Reads the content's tokens one by one.
class ContentReader {
public:
    explicit ContentReader(std::string_view content) : m_content(content) {}

    std::optional<PdfContent> Read();

private:
    bool AtEnd() const { return m_nPos >= m_content.size(); }
    char Peek() const { return m_content[m_nPos]; }
    void SkipSpace();
    bool ReadOperand(PdfOperand& operand);
    bool SkipLiteral();
    bool SkipHex();
    bool SkipArray();
    std::string_view ReadRegular();
    PdfOperand Spanning(PdfOperand::Kind kind, std::size_t nStart) const;

    std::string_view m_content;
    std::size_t m_nPos = 0;
};

void ContentReader::SkipSpace() {
    while (!AtEnd()) {
        if (ClassOf(Peek()) == kSpace) {
            ++m_nPos;
        } else if (Peek() == '%') {
            // Stops before the line end, which the next turn of the loop skips as space.
            while (!AtEnd() && Peek() != '\n' && Peek() != '\r')
                ++m_nPos;
        } else {
            return;
        }
    }
}

std::string_view ContentReader::ReadRegular() {
    const std::size_t nStart = m_nPos;
    // Yields an empty token at a delimiter, without moving; Read relies on that to notice what it
    // cannot take.
    while (!AtEnd() && ClassOf(Peek()) == kRegular)
        ++m_nPos;
    return m_content.substr(nStart, m_nPos - nStart);
}

PdfOperand ContentReader::Spanning(PdfOperand::Kind kind, std::size_t nStart) const {
    PdfOperand operand;
    operand.kind = kind;
    // The span ends at the reading position, so the token must already have been passed.
    operand.text = m_content.substr(nStart, m_nPos - nStart);
    return operand;
}

bool ContentReader::SkipLiteral() {
    // The opening parenthesis is itself counted, so the depth is back at 0 at its partner;
    // balanced inner pairs need no backslash.
    int nDepth = 0;
    while (!AtEnd()) {
        const char ch = m_content[m_nPos++];
        // An escaped parenthesis must not count. After a backslash that ends the content the
        // position is one past the end, which AtEnd allows for.
        if (ch == '\\')
            ++m_nPos;
        else if (ch == '(')
            ++nDepth;
        else if (ch == ')' && --nDepth == 0)
            return m_nPos <= m_content.size();
    }
    return false;
}

bool ContentReader::SkipHex() {
    for (++m_nPos; !AtEnd(); ++m_nPos) {
        if (Peek() == '>') {
            ++m_nPos;
            return true;
        }
        if (!IsHexDigit(Peek()) && ClassOf(Peek()) != kSpace)
            return false;
    }
    return false;
}

bool ContentReader::SkipArray() {
    for (++m_nPos;;) {
        SkipSpace();
        if (AtEnd())
            return false;
        if (Peek() == ']') {
            ++m_nPos;
            return true;
        }
        // Items are read to check them and find the end, then dropped: the array stays one span of
        // text. Nested arrays return here through ReadOperand.
        PdfOperand item;
        if (!ReadOperand(item))
            return false;
    }
}

// An operand at the reading position; false at an operator or at what is
// not read here.
bool ContentReader::ReadOperand(PdfOperand& operand) {
    const std::size_t nStart = m_nPos;
    const char ch = Peek();
    if (ch == '(' || ch == '<' || ch == '[') {
        // "<<" opens a dictionary, not a hexadecimal string. Read then finds an empty keyword at
        // it and gives up the whole content.
        if (ch == '<' && m_nPos + 1 < m_content.size() && m_content[m_nPos + 1] == '<')
            return false;
        if (!(ch == '(' ? SkipLiteral() : ch == '<' ? SkipHex() : SkipArray()))
            return false;
        operand = Spanning(ch == '[' ? PdfOperand::Kind::Array : PdfOperand::Kind::String, nStart);
        return true;
    }
    if (ch == '/') {
        ++m_nPos;
        // With a # escape the spelling differs from the name it stands for, and names are kept
        // here as spelled.
        if (ReadRegular().find('#') != std::string_view::npos)
            return false;
        operand = Spanning(PdfOperand::Kind::Name, nStart);
        return true;
    }
    if (ClassOf(ch) != kRegular)
        return false;
    const std::string_view token = ReadRegular();
    if (token == "true" || token == "false" || token == "null") {
        operand = Spanning(PdfOperand::Kind::Keyword, nStart);
        return true;
    }
    // Operators such as "Tj" or "T*" leave here, as does a sign or point without a digit.
    if (token.find_first_not_of("+-.0123456789") != std::string_view::npos ||
        token.find_first_of("0123456789") == std::string_view::npos)
        return false;
    operand = Spanning(PdfOperand::Kind::Number, nStart);
    // Goes by the spelling: "5" is an integer, "5.0" is not.
    operand.bInteger = token.find('.') == std::string_view::npos;
    // from_chars reads the C locale's form whatever the program's locale.
    const std::string_view digits = token.front() == '+' ? token.substr(1) : token;
    // from_chars accepts no leading plus, hence the shortened view. It also stops quietly at the
    // first character that does not fit, so the end is compared below.
    const auto [ptr, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), operand.dNumber);
    return error == std::errc() && ptr == digits.data() + digits.size();
}

std::optional<PdfContent> ContentReader::Read() {
    PdfContent content;
    content.operands.reserve(m_content.size() / 4);
    content.operations.reserve(m_content.size() / 8);
    // Operations count their operands first; the spans are made at the end,
    // once the operands no longer move.
    std::vector<std::size_t> counts;
    counts.reserve(content.operations.capacity());
    std::size_t nPending = 0;
    for (SkipSpace(); !AtEnd(); SkipSpace()) {
        PdfOperand operand;
        const std::size_t nStart = m_nPos;
        if (ReadOperand(operand)) {
            content.operands.push_back(operand);
            ++nPending;
            continue;
        }
        // A failed ReadOperand may have moved on, so the token is read again from its start.
        m_nPos = nStart;
        const std::string_view keyword = ReadRegular();
        // An inline image holds raw bytes that cannot be split into tokens. An empty keyword means
        // a delimiter that starts no operand, such as a stray ")"; going on would loop without
        // moving.
        if (keyword.empty() || keyword == "BI" || keyword == "ID")
            return std::nullopt;
        content.operations.push_back({{}, keyword});
        counts.push_back(nPending);
        nPending = 0;
    }
    // Operands after the last operator belong to no operation, so the content is refused rather
    // than losing them.
    if (nPending != 0)
        return std::nullopt;
    const PdfOperand* pNext = content.operands.data();
    for (std::size_t i = 0; i < content.operations.size(); ++i) {
        // For "1 0 0 RG 5 w" the counts are 3 and 1, so the second span starts at the fourth
        // operand. The list must not grow from here on.
        content.operations[i].operands = PdfOperands(pNext, counts[i]);
        pNext += counts[i];
    }
    return content;
}

} // namespace

std::string PdfOperand::Bytes() const {
    if (kind != Kind::String || text.empty())
        return std::string();
    // The text still has its delimiters, and the first one tells the two forms apart.
    return text.front() == '(' ? LiteralBytes(text) : HexBytes(text);
}

std::optional<PdfContent> PdfOperationsOf(std::string_view content) {
    // There is no partial result: content that cannot be read whole gives nothing, while empty
    // content gives an empty list of operations.
    return ContentReader(content).Read();
}

void AppendPdfOperation(std::string& text, const PdfOperation& operation) {
    for (const PdfOperand& operand : operation.operands) {
        // The operand goes back as spelled, so numbers are not rounded and strings not escaped
        // anew.
        text += operand.text;
        text += ' ';
    }
    text += operation.strOperator;
    text += '\n';
}
