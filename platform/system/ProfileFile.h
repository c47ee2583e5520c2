#pragma once
// The text of one private profile file as lines of sections, keys, comments
// and everything else. Changes touch only the lines they must; every other
// line keeps its exact bytes, its line end and its place.

#include <string>
#include <string_view>
#include <vector>

class CProfileFile {
public:
    CProfileFile() = default;
    explicit CProfileFile(std::string_view text);

    // The value of the first key of that name in the section (names without
    // regard to case); false when there is none.
    bool Lookup(std::string_view section, std::string_view key, std::string* pValue) const;
    std::vector<std::string> GetSectionNames() const;
    std::vector<std::string> GetKeyNames(std::string_view section) const;

    // Replaces the value of the first such key, else adds the key after the
    // last key of the section, else adds the section at the end.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);

    std::string GetText() const;

private:
    enum Kind { blank, comment, sectionHeader, keyValue, other };
    struct Line {
        std::string text;
        std::string eol; // "\r\n", "\n", or "" for a last line without one
        Kind kind = other;
        std::string name;   // the section or key name as written, blanks trimmed
        std::string folded; // the same without case
        std::string value;  // a key's value, blanks and quotes removed
    };

    static Line ParseLine(std::string text, std::string eol);
    template <typename Fn> void ForEachInSection(const std::string& folded, Fn fn) const;
    std::size_t FindKey(const std::string& section, const std::string& key) const;
    std::size_t FindSection(const std::string& section, std::size_t nFrom = 0) const;
    void InsertLine(std::size_t nAt, std::string text);
    void EraseLines(const std::vector<bool>& remove);

    std::vector<Line> m_lines;
    std::string m_strNewLine = "\r\n";
};
