#pragma once
// What the help viewer shows at a moment, as it answers a state request: the
// process, the file, the topic, the window's caption, the note above the
// topic and the last message it showed. Tests and tools read it.

#include <cstdint>
#include <string>
#include <string_view>

struct HelpViewerState {
    std::uint64_t pid = 0;
    std::string file;
    std::string topic;
    // The topic's context number, or "" when it has none.
    std::string context;
    std::string caption;
    std::string note;
    std::string message;

    std::string Encode() const;
    static bool Decode(std::string_view line, HelpViewerState& state);
};
