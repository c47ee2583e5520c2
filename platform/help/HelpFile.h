#pragma once
// A help file in memory: its title, the contents topic and the other topics,
// each reachable by name and, where it has one, by context number. All text
// is UTF-8.

#include "platform/system/WinTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One run of text inside a paragraph, heading, list item or table cell.
struct HelpSpan {
    enum class Kind { text, bold, code, link };
    Kind kind = Kind::text;
    std::string text;
    // For a link: the name of the topic it leads to (numbers are resolved on reading).
    std::string target;
};
using HelpText = std::vector<HelpSpan>;

struct HelpBlock {
    enum class Kind { paragraph, heading, subheading, bullet, tableRow };
    Kind kind = Kind::paragraph;
    // One text for every kind but a table row, which has one per cell.
    std::vector<HelpText> cells;
};

struct HelpTopic {
    std::string name;
    std::optional<DWORD> context;
    std::string title;
    std::vector<HelpBlock> blocks;
};

class HelpFile {
public:
    // The title of the whole file, as the viewer's caption shows it.
    std::string title;
    // The contents topic always comes first.
    std::vector<HelpTopic> topics;

    const HelpTopic& Contents() const { return topics.front(); }
    const HelpTopic* FindByName(std::string_view name) const;
    const HelpTopic* FindByContext(DWORD context) const;
};
