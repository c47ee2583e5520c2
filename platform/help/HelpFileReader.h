#pragma once
// Reads a help file (its format is described in README.md beside this file).
// A malformed file is rejected as a whole with a message that names the line
// and the fault; nothing in the file is trusted to be well-formed.

#include "platform/help/HelpFile.h"

#include <optional>
#include <string>
#include <string_view>

class HelpFileReader {
public:
    // Larger files are refused before they are read.
    static constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

    static bool Parse(std::string_view bytes, HelpFile& file, std::string& error);
    static bool Load(const std::string& path, HelpFile& file, std::string& error);

private:
    HelpFileReader(HelpFile& file, std::string& error) : m_file(file), m_error(error) {}

    bool ReadLine(std::string_view line);
    bool ReadDirective(std::string_view line);
    bool StartTopic(std::string_view arguments, bool bContents);
    bool ReadBodyLine(std::string_view line);
    void StartPending(HelpBlock::Kind kind, std::string_view text);
    bool FlushPending();
    bool AddBlock(HelpBlock::Kind kind, std::string_view text, int nLine);
    bool AddTableRow(std::string_view line);
    bool Finish();
    bool ResolveLinks(HelpTopic& topic);
    bool Fail(int nLine, const std::string& message);

    HelpFile& m_file;
    std::string& m_error;
    int m_nLine = 0;
    // The paragraph or list item being gathered from several lines, and its first line.
    std::optional<HelpBlock::Kind> m_pendingKind;
    std::string m_pendingText;
    int m_nPendingLine = 0;
};
