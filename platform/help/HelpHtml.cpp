/*
 * Writes one help topic as an HTML page. Render walks the blocks and opens and closes the lists
 * and tables around them, RenderBlock adds the tags of a single block, and RenderText adds its
 * spans. They append to one string, so the order of the calls is the order of the page. Text from
 * the topic goes through Escape on its way in.
 */
#include "platform/help/HelpHtml.h"

namespace {

bool IsListOrTable(HelpBlock::Kind kind) {
    return kind == HelpBlock::Kind::bullet || kind == HelpBlock::Kind::tableRow;
}

// Meant for the two kinds that IsListOrTable accepts; whatever is not a bullet gets the table's
// tag.
const char* OpeningTag(HelpBlock::Kind kind) {
    return kind == HelpBlock::Kind::bullet
               ? "<ul>\n"
               : "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
}

const char* ClosingTag(HelpBlock::Kind kind) {
    return kind == HelpBlock::Kind::bullet ? "</ul>\n" : "</table>\n";
}

} // namespace

std::string HelpHtml::Escape(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    // Goes byte by byte, which suits UTF-8: the bytes of a longer character are never equal to one
    // of these signs and pass unchanged. Both quotes are replaced so that the result also fits
    // inside an attribute.
    for (char ch : text) {
        switch (ch) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += ch;
        }
    }
    return html;
}

std::string HelpHtml::Render(const HelpTopic& topic, std::string_view note) {
    std::string html = "<html><body>\n";
    if (!note.empty())
        html += "<p><i>" + Escape(note) + "</i></p>\n";
    html += "<h1>" + Escape(topic.title) + "</h1>\n";
    // Consecutive list items make one list, consecutive table rows one table.
    const HelpBlock* previous = nullptr;
    for (const HelpBlock& block : topic.blocks) {
        // For two bullets and then a table row, the first bullet opens the list, the second adds
        // no tag, and the row closes the list before it opens the table.
        const bool bContinues = previous && previous->kind == block.kind;
        if (previous && IsListOrTable(previous->kind) && !bContinues)
            html += ClosingTag(previous->kind);
        if (IsListOrTable(block.kind) && !bContinues)
            html += OpeningTag(block.kind);
        RenderBlock(html, block);
        previous = &block;
    }
    // The last list or table has no block after it to close it.
    if (previous && IsListOrTable(previous->kind))
        html += ClosingTag(previous->kind);
    html += "</body></html>\n";
    return html;
}

void HelpHtml::RenderBlock(std::string& html, const HelpBlock& block) {
    // Indexed by HelpBlock::Kind, from paragraph at 0 to bullet at 3, so the order must match the
    // enum. A table row would be 4, past the end, and has to return before the lookup.
    static const char* const kTags[][2] = {
        {"<p>", "</p>\n"}, {"<h2>", "</h2>\n"}, {"<h3>", "</h3>\n"}, {"<li>", "</li>\n"}};
    if (block.kind == HelpBlock::Kind::tableRow) {
        html += "<tr>";
        for (const HelpText& cell : block.cells) {
            html += "<td>";
            RenderText(html, cell);
            html += "</td>";
        }
        html += "</tr>\n";
        return;
    }
    const auto* tags = kTags[static_cast<int>(block.kind)];
    html += tags[0];
    RenderText(html, block.cells.front());
    html += tags[1];
}

void HelpHtml::RenderText(std::string& html, const HelpText& text) {
    for (const HelpSpan& span : text) {
        switch (span.kind) {
        case HelpSpan::Kind::text:
            html += Escape(span.text);
            break;
        case HelpSpan::Kind::bold:
            html += "<b>" + Escape(span.text) + "</b>";
            break;
        case HelpSpan::Kind::code:
            html += "<code>" + Escape(span.text) + "</code>";
            break;
        case HelpSpan::Kind::link:
            // Only the topic name is escaped; the scheme in front of it is a constant and goes in
            // as it is.
            html += "<a href=\"" + std::string(kLinkScheme) + Escape(span.target) + "\">" +
                    Escape(span.text) + "</a>";
            break;
        }
    }
}
