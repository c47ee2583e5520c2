/*
 * Splits a profile's text into lines, each kept with its exact text and line end next to the
 * parsed kind, name and value. Lookups and edits walk that one list and compare folded names, so
 * names given by callers go through Fold first. Edits build new or changed lines with ParseLine,
 * which keeps the parsed fields in step with the text, and removals mark lines before erasing them
 * together. GetText joins text and line ends again, so untouched lines come back byte for byte.
 */
#include "platform/system/ProfileFile.h"

#include "platform/system/CString.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::size_t npos = std::string::npos;

std::string_view Trim(std::string_view s) {
    auto first = s.find_first_not_of(kBlanks);
    if (first == npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool IsQuoted(std::string_view s) {
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one.
    return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

std::string Fold(std::string_view name) {
    std::string folded(Trim(name));
    std::transform(folded.begin(), folded.end(), folded.begin(), AnsiLower);
    return folded;
}

// A value that would lose blanks or quotes when read back is written in
// double quotes, which reading removes again.
std::string QuoteIfNeeded(std::string_view value) {
    // The empty test must come first, as front() and back() need at least one character.
    bool bBlankEdge = !value.empty() &&
                      (kBlanks.find(value.front()) != npos || kBlanks.find(value.back()) != npos);
    // Reading strips one outer pair only, so a value "a" with its own quotes is written as ""a""
    // and reads back whole.
    if (bBlankEdge || IsQuoted(value))
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

} // namespace

CProfileFile::CProfileFile(std::string_view text) {
    bool bStyleKnown = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == npos) {
            m_lines.push_back(ParseLine(std::string(text.substr(start)), ""));
            break;
        }
        // An empty line has end == start; without that test the byte before the line, or before
        // the text, would be read.
        bool bCrLf = end > start && text[end - 1] == '\r';
        std::size_t textEnd = bCrLf ? end - 1 : end;
        m_lines.push_back(
            ParseLine(std::string(text.substr(start, textEnd - start)), bCrLf ? "\r\n" : "\n"));
        // New lines take the style of the file's first line end.
        if (!bStyleKnown)
            m_strNewLine = m_lines.back().eol;
        bStyleKnown = true;
        start = end + 1;
    }
}

// The order of the tests matters: a line such as ";a=b" must be taken as a comment before the
// search for "=". A line that fits no test stays of kind other with an empty name.
CProfileFile::Line CProfileFile::ParseLine(std::string text, std::string eol) {
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    std::string_view content = Trim(line.text);
    if (content.empty()) {
        line.kind = blank;
    } else if (content.front() == ';') {
        line.kind = comment;
    } else if (content.front() == '[') {
        line.kind = sectionHeader;
        // For "[ab]" the bracket is at 3, so 2 characters are taken from position 1. Without a
        // closing bracket the count is huge and substr takes the rest of the line.
        line.name = Trim(content.substr(1, content.find(']') - 1));
    } else if (auto equals = content.find('='); equals != npos) {
        // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c".
        line.kind = keyValue;
        line.name = Trim(content.substr(0, equals));
        std::string_view value = Trim(content.substr(equals + 1));
        line.value = IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
    }
    line.folded = Fold(line.name);
    return line;
}

// Calls fn(index, line) for each line inside a section of that (folded) name.
template <typename Fn> void CProfileFile::ForEachInSection(const std::string& folded, Fn fn) const {
    // Each header sets the flag afresh, so sections that repeat the name are walked too, while
    // lines before the first header belong to none.
    bool bInSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == sectionHeader)
            bInSection = m_lines[i].folded == folded;
        else if (bInSection)
            fn(i, m_lines[i]);
    }
}

std::size_t CProfileFile::FindKey(const std::string& section, const std::string& key) const {
    std::size_t found = npos;
    ForEachInSection(section, [&](std::size_t i, const Line& line) {
        // The walk cannot stop early, so this test keeps the first match when a key is repeated.
        if (found == npos && line.kind == keyValue && line.folded == key)
            found = i;
    });
    return found;
}

std::size_t CProfileFile::FindSection(const std::string& section, std::size_t nFrom) const {
    for (std::size_t i = nFrom; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == sectionHeader && m_lines[i].folded == section)
            return i;
    }
    return npos;
}

// Leaves *pValue as it was when the key is absent.
bool CProfileFile::Lookup(std::string_view section, std::string_view key,
                          std::string* pValue) const {
    std::size_t i = FindKey(Fold(section), Fold(key));
    if (i == npos)
        return false;
    *pValue = m_lines[i].value;
    return true;
}

std::vector<std::string> CProfileFile::GetSectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : m_lines) {
        if (line.kind == sectionHeader)
            names.push_back(line.name);
    }
    return names;
}

std::vector<std::string> CProfileFile::GetKeyNames(std::string_view section) const {
    std::vector<std::string> names;
    ForEachInSection(Fold(section), [&](std::size_t, const Line& line) {
        if (line.kind == keyValue)
            names.push_back(line.name);
    });
    return names;
}

// Inserts a line before nAt, giving the line before it a line end when it
// was the file's last line and had none.
void CProfileFile::InsertLine(std::size_t nAt, std::string text) {
    if (nAt > 0 && m_lines[nAt - 1].eol.empty())
        m_lines[nAt - 1].eol = m_strNewLine;
    // The new line gets a line end even as the last line of the file.
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(nAt),
                   ParseLine(std::move(text), m_strNewLine));
}

void CProfileFile::SetValue(std::string_view section, std::string_view key,
                            std::string_view value) {
    std::string foldedSection = Fold(section);
    if (std::size_t i = FindKey(foldedSection, Fold(key)); i != npos) {
        // A key that already holds the value keeps its line as it is; a
        // changed one keeps the file's spelling of its name.
        if (m_lines[i].value != value)
            m_lines[i] = ParseLine(m_lines[i].name + "=" + QuoteIfNeeded(value), m_lines[i].eol);
        return;
    }
    std::string text = std::string(Trim(key)) + "=" + QuoteIfNeeded(value);
    std::size_t header = FindSection(foldedSection);
    if (header == npos) {
        // Sets the new section off with an empty line, unless the file is empty or already ends in
        // a blank one.
        if (!m_lines.empty() && m_lines.back().kind != blank)
            InsertLine(m_lines.size(), "");
        InsertLine(m_lines.size(), "[" + std::string(Trim(section)) + "]");
        InsertLine(m_lines.size(), text);
        return;
    }
    // With the header at 3, keys at 4 and 5 and a blank line at 6, the new key goes in at 6, ahead
    // of the blank line. A section without keys gets it right after its header.
    std::size_t at = header + 1;
    for (std::size_t i = header + 1; i < m_lines.size() && m_lines[i].kind != sectionHeader; ++i) {
        if (m_lines[i].kind == keyValue)
            at = i + 1;
    }
    InsertLine(at, text);
}

void CProfileFile::RemoveKey(std::string_view section, std::string_view key) {
    std::string foldedKey = Fold(key);
    std::vector<bool> remove(m_lines.size());
    ForEachInSection(Fold(section), [&](std::size_t i, const Line& line) {
        // Repeated keys are all marked; removing just the first would let Lookup find the next
        // one.
        remove[i] = line.kind == keyValue && line.folded == foldedKey;
    });
    EraseLines(remove);
}

void CProfileFile::RemoveSection(std::string_view section) {
    std::string folded = Fold(section);
    std::vector<bool> remove(m_lines.size());
    // When no section is left, FindSection returns npos, which is not below the line count and
    // ends the loop.
    for (std::size_t i = FindSection(folded); i < m_lines.size(); i = FindSection(folded, i + 1)) {
        remove[i] = true;
        for (std::size_t j = i + 1; j < m_lines.size() && m_lines[j].kind != sectionHeader; ++j)
            remove[j] = true;
    }
    EraseLines(remove);
}

// Expects one flag per line, in the order of m_lines; the kept lines hold their order.
void CProfileFile::EraseLines(const std::vector<bool>& remove) {
    std::vector<Line> kept;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (!remove[i])
            kept.push_back(std::move(m_lines[i]));
    }
    m_lines = std::move(kept);
}

std::string CProfileFile::GetText() const {
    std::string text;
    for (const Line& line : m_lines)
        text += line.text + line.eol;
    return text;
}
