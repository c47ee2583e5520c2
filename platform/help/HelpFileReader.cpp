/*
 * Turns the bytes of a help file into a HelpFile. Load checks the file on disk and hands its bytes
 * to Parse, which takes the decoded lines in order: directives set the title or start topics, and
 * body lines become blocks of the last topic, with paragraphs and list items held as pending until
 * their end is known. After the last line Finish resolves the links, which may lead forward to
 * later topics. The first step that returns false ends the reading.
 */
#include "platform/help/HelpFileReader.h"

#include "platform/help/HelpInlineParser.h"
#include "platform/help/HelpTextDecoder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMaxTitleLength = 256;

bool IsNameChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == '_' || ch == '.';
}

bool IsAllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A context number: decimal, at most 32 bits.
std::optional<DWORD> ParseContext(std::string_view digits) {
    // Ten digits are enough for 4294967295, and even 9999999999 fits the 64-bit sum, so the range
    // test below sees the true value. An eleventh digit is refused, even if it is a leading zero.
    if (!IsAllDigits(digits) || digits.size() > 10)
        return std::nullopt;
    unsigned long long value = 0;
    for (char ch : digits)
        value = value * 10 + static_cast<unsigned>(ch - '0');
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<DWORD>(value);
}

// Splits off the first blank-separated word.
std::string_view TakeWord(std::string_view& text) {
    // The rest is trimmed as well, so an empty rest means that only blanks followed. "main #10
    // Main page" gives "main" and leaves "#10 Main page".
    text = TrimBlanks(text);
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text = TrimBlanks(text.substr(end));
    return word;
}

// The cells of a table row "| a | b |": bars inside a [[link|text]] or after a
// backslash do not divide cells.
bool SplitCells(std::string_view row, std::vector<std::string_view>& cells) {
    // The caller passes a row that begins with '|', so the first cell starts at 1. In "| a | b |"
    // the bars at 4 and 8 end the cells "a" and "b", and start ends at 9, the length of the row.
    std::size_t start = 1;
    bool bInLink = false;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && IsEscapable(row[i + 1])) {
            ++i;
        } else if (row.substr(i).starts_with("[[")) {
            bInLink = true;
            ++i;
        } else if (bInLink && row.substr(i).starts_with("]]")) {
            bInLink = false;
            ++i;
        } else if (row[i] == '|' && !bInLink) {
            cells.push_back(TrimBlanks(row.substr(start, i - start)));
            start = i + 1;
        }
    }
    // Anything after the last dividing bar leaves start short of the end. That also refuses a row
    // whose "[[" is never closed, as its later bars no longer divide; a lone '|' fails for having
    // no cells.
    return start == row.size() && !cells.empty();
}

} // namespace

// Clears the file first, because the checks for a repeated title or topic look at what it already
// holds. After a failure it may hold the topics read so far, so use it only when the result is
// true.
bool HelpFileReader::Parse(std::string_view bytes, HelpFile& file, std::string& error) {
    file = HelpFile();
    std::vector<std::string> lines;
    if (!HelpTextDecoder::Decode(bytes, lines, error))
        return false;
    HelpFileReader reader(file, error);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        reader.m_nLine = static_cast<int>(i + 1);
        if (!reader.ReadLine(lines[i]))
            return false;
    }
    return reader.FlushPending() && reader.Finish();
}

bool HelpFileReader::Load(const std::string& path, HelpFile& file, std::string& error) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "it is not a file";
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileSize) {
        error = "the file is too large to be a help file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A failed open shows here too, as the stream is then failed but not at its end.
    if (!in && !in.eof()) {
        error = "the file cannot be read";
        return false;
    }
    return Parse(bytes.str(), file, error);
}

bool HelpFileReader::ReadLine(std::string_view line) {
    // A remark does not flush the pending block, so it can stand in the middle of a paragraph
    // without dividing it. "@remark" is not a remark and ends as an unknown directive.
    if (line.starts_with("@rem") && (line.size() == 4 || line[4] == ' ' || line[4] == '\t'))
        return true;
    // The pending text belongs to the topic before this directive; it must be added before a new
    // topic becomes the last one.
    if (line.starts_with('@'))
        return FlushPending() && ReadDirective(line);
    if (m_file.topics.empty()) {
        if (TrimBlanks(line).empty())
            return true;
        return Fail(m_nLine, "text before the first topic");
    }
    return ReadBodyLine(line);
}

bool HelpFileReader::ReadDirective(std::string_view line) {
    std::string_view arguments = line.substr(1);
    const std::string_view directive = TakeWord(arguments);
    if (directive == "contents" || directive == "topic")
        return StartTopic(arguments, directive == "contents");
    if (directive != "title")
        return Fail(m_nLine, "unknown directive \"@" + std::string(directive) + "\"");
    // An empty title is refused below, so a title that is not empty means @title was already seen.
    if (!m_file.topics.empty() || !m_file.title.empty())
        return Fail(m_nLine, "@title must come once, before the first topic");
    if (arguments.empty() || arguments.size() > kMaxTitleLength)
        return Fail(m_nLine, "@title needs a title of 1 to 256 bytes");
    m_file.title = arguments;
    return true;
}

// "@contents NAME [#NUMBER] TITLE" or "@topic NAME [#NUMBER] TITLE".
bool HelpFileReader::StartTopic(std::string_view arguments, bool bContents) {
    // Fails in both wrong cases: @contents when there are topics already, and @topic when there
    // are none. Contents() relies on the contents topic being first.
    if (bContents != m_file.topics.empty())
        return Fail(m_nLine, bContents ? "a second contents topic"
                                       : "the first topic must be the contents topic (@contents)");
    HelpTopic topic;
    topic.name = TakeWord(arguments);
    // A name of digits alone would be taken for a context number when a link is resolved.
    if (topic.name.empty() || topic.name.size() > kMaxNameLength || IsAllDigits(topic.name) ||
        !std::all_of(topic.name.begin(), topic.name.end(), IsNameChar))
        return Fail(m_nLine, "a topic needs a name of letters, digits, '-', '_' and '.' "
                             "(not digits alone, at most 64)");
    // A '#' after the name always starts a number, so a title can begin with '#' only when a
    // number comes before it.
    if (arguments.starts_with('#')) {
        const std::string_view number = TakeWord(arguments).substr(1);
        topic.context = ParseContext(number);
        if (!topic.context)
            return Fail(m_nLine, "the context number \"" + std::string(number) +
                                     "\" is not a number from 0 to 4294967295");
    }
    if (arguments.empty() || arguments.size() > kMaxTitleLength)
        return Fail(m_nLine, "the topic \"" + topic.name + "\" needs a title of 1 to 256 bytes");
    topic.title = arguments;
    // Tested before the topic is added, or it would find itself.
    if (m_file.FindByName(topic.name))
        return Fail(m_nLine, "a second topic named \"" + topic.name + "\"");
    if (topic.context && m_file.FindByContext(*topic.context))
        return Fail(m_nLine,
                    "a second topic with the context number " + std::to_string(*topic.context));
    m_file.topics.push_back(std::move(topic));
    return true;
}

bool HelpFileReader::ReadBodyLine(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty())
        return FlushPending();
    // Taken from the untrimmed line, which is not empty here since its trimmed text is not.
    const bool bIndented = line.front() == ' ' || line.front() == '\t';
    const bool bStartsBlock = line.starts_with("## ") || line.starts_with("### ") ||
                              line.starts_with("* ") || line.starts_with('|');
    // Indentation wins over markers: an indented "* x" goes on with the pending text, or starts a
    // paragraph if nothing is pending. A plain line continues a paragraph but ends a list item.
    if ((bIndented && m_pendingKind) ||
        (!bStartsBlock && m_pendingKind == HelpBlock::Kind::paragraph)) {
        m_pendingText += ' ';
        m_pendingText += trimmed;
        return true;
    }
    if (!FlushPending())
        return false;
    // Headings and table rows are complete in one line and are added at once; only list items and
    // paragraphs wait for more lines.
    if (line.starts_with("### "))
        return AddBlock(HelpBlock::Kind::subheading, TrimBlanks(line.substr(4)), m_nLine);
    if (line.starts_with("## "))
        return AddBlock(HelpBlock::Kind::heading, TrimBlanks(line.substr(3)), m_nLine);
    if (line.starts_with("* ")) {
        StartPending(HelpBlock::Kind::bullet, TrimBlanks(line.substr(2)));
        return true;
    }
    if (line.starts_with('|'))
        return AddTableRow(trimmed);
    StartPending(HelpBlock::Kind::paragraph, trimmed);
    return true;
}

void HelpFileReader::StartPending(HelpBlock::Kind kind, std::string_view text) {
    m_pendingKind = kind;
    m_pendingText = text;
    m_nPendingLine = m_nLine;
}

// A paragraph goes on over the lines that follow it, up to a blank line or a
// line that starts something else; a list item goes on over indented lines.
bool HelpFileReader::FlushPending() {
    // Nothing pending counts as success, so callers can flush at any point. Pending text exists
    // only after a topic has started, which gives AddBlock its last topic.
    if (!m_pendingKind)
        return true;
    const HelpBlock::Kind kind = *m_pendingKind;
    m_pendingKind.reset();
    return AddBlock(kind, m_pendingText, m_nPendingLine);
}

bool HelpFileReader::AddBlock(HelpBlock::Kind kind, std::string_view text, int nLine) {
    if (text.empty())
        return Fail(nLine, "an empty heading or list item");
    // Starts with one empty cell for the parser to fill; the renderer reads the first cell of such
    // a block without a test.
    HelpBlock block{kind, {HelpText()}};
    std::string error;
    if (!HelpInlineParser::Parse(text, block.cells.front(), error))
        return Fail(nLine, error);
    m_file.topics.back().blocks.push_back(std::move(block));
    return true;
}

bool HelpFileReader::AddTableRow(std::string_view line) {
    std::vector<std::string_view> cells;
    if (!SplitCells(line, cells))
        return Fail(m_nLine, "a table row must begin and end with '|'");
    HelpBlock block{HelpBlock::Kind::tableRow, {}};
    for (std::string_view cell : cells) {
        std::string error;
        if (!HelpInlineParser::Parse(cell, block.cells.emplace_back(), error))
            return Fail(m_nLine, error);
    }
    m_file.topics.back().blocks.push_back(std::move(block));
    return true;
}

bool HelpFileReader::Finish() {
    if (m_file.topics.empty())
        return Fail(m_nLine, "the file has no contents topic");
    for (HelpTopic& topic : m_file.topics)
        if (!ResolveLinks(topic))
            return false;
    return true;
}

// A link names its topic or gives its context number; one that leads nowhere
// makes the file malformed.
bool HelpFileReader::ResolveLinks(HelpTopic& topic) {
    // Runs after all topics are read, when the vector no longer grows, so the pointers found here
    // stay good.
    for (HelpBlock& block : topic.blocks)
        for (HelpText& text : block.cells)
            for (HelpSpan& span : text) {
                if (span.kind != HelpSpan::Kind::link)
                    continue;
                // A target of digits that is too large gives no context and so no topic; it is not
                // tried as a name.
                const std::optional<DWORD> context = ParseContext(span.target);
                const HelpTopic* target = IsAllDigits(span.target)
                                              ? (context ? m_file.FindByContext(*context) : nullptr)
                                              : m_file.FindByName(span.target);
                if (!target) {
                    m_error = "topic \"" + topic.name + "\": a link to the unknown topic \"" +
                              span.target + "\"";
                    return false;
                }
                // From here on the target is a name whichever form the file used, and a link
                // without text shows its topic's title.
                span.target = target->name;
                if (span.text.empty())
                    span.text = target->title;
            }
    return true;
}

// Returns false so that a caller can report and give up in one statement.
bool HelpFileReader::Fail(int nLine, const std::string& message) {
    m_error = "line " + std::to_string(nLine) + ": " + message;
    return false;
}
