#pragma once
// The marks inside a paragraph of a help file: [[target]] and
// [[target|text]] links, **bold** and `code` runs, and a backslash that makes
// the next mark character plain. Before any other character a backslash is
// itself plain, so that DOS paths need no escapes.

#include "platform/help/HelpFile.h"

#include <string>
#include <string_view>

class HelpInlineParser {
public:
    // Parses one paragraph's text. A link keeps its target as written (a topic
    // name or a context number); an unclosed mark is an error.
    static bool Parse(std::string_view text, HelpText& out, std::string& error);

private:
    static void AppendText(HelpText& out, std::string_view text);
    static bool ParseLink(std::string_view inner, HelpText& out, std::string& error);
};

// The characters that a backslash makes plain.
bool IsEscapable(char ch);
// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);
