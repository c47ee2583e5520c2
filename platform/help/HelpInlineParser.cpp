/*
 * Turns one paragraph into a list of typed spans in a single pass from left to right. At each
 * position Parse tries an escape first, then a link, then bold or code, and takes what is left as
 * plain text. Each branch moves the index past what it used. The first bad mark stops the pass
 * with an error, and out then still holds the spans found before it.
 */
#include "platform/help/HelpInlineParser.h"

bool IsEscapable(char ch) {
    return std::string_view("\\*[]`|@#").find(ch) != std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A text of blanks alone ends here, since substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool HelpInlineParser::Parse(std::string_view text, HelpText& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            AppendText(out, text.substr(i + 1, 1));
            i += 2;
        } else if (text.substr(i).starts_with("[[")) {
            const std::size_t end = text.find("]]", i + 2);
            if (end == std::string_view::npos) {
                error = "a link \"[[\" is not closed with \"]]\"";
                return false;
            }
            if (!ParseLink(text.substr(i + 2, end - i - 2), out, error))
                return false;
            i = end + 2;
        } else if (text.substr(i).starts_with("**") || text[i] == '`') {
            const bool bold = text[i] == '*';
            const std::string_view mark = bold ? "**" : "`";
            // The search starts behind the opening mark and takes the nearest closing one, so
            // "****" gives an empty bold span. The inside is copied as written: escapes and other
            // marks there have no effect.
            const std::size_t end = text.find(mark, i + mark.size());
            if (end == std::string_view::npos) {
                error = bold ? "bold text \"**\" is not closed" : "code text \"`\" is not closed";
                return false;
            }
            HelpSpan span{bold ? HelpSpan::Kind::bold : HelpSpan::Kind::code,
                          std::string(text.substr(i + mark.size(), end - i - mark.size())),
                          {}};
            out.push_back(std::move(span));
            i = end + mark.size();
        } else {
            AppendText(out, text.substr(i, 1));
            ++i;
        }
    }
    return true;
}

void HelpInlineParser::AppendText(HelpText& out, std::string_view text) {
    // Adjacent plain characters share one span: "a\*b" arrives in three calls and becomes the
    // single text "a*b".
    if (out.empty() || out.back().kind != HelpSpan::Kind::text)
        out.push_back({HelpSpan::Kind::text, {}, {}});
    out.back().text += text;
}

// The text of a link may be left out: the reader then gives it the title of
// the topic it leads to.
bool HelpInlineParser::ParseLink(std::string_view inner, HelpText& out, std::string& error) {
    const std::size_t bar = inner.find('|');
    const std::string_view target = TrimBlanks(inner.substr(0, bar));
    if (target.empty()) {
        error = "a link has no target";
        return false;
    }
    const std::string_view text =
        bar == std::string_view::npos ? std::string_view() : TrimBlanks(inner.substr(bar + 1));
    out.push_back({HelpSpan::Kind::link, std::string(text), std::string(target)});
    return true;
}
