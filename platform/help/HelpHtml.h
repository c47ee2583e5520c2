#pragma once
// A topic as the HTML that the viewer's browser shows. Every text from the
// file is escaped; links lead to "topic:" addresses with the topic's name.

#include "platform/help/HelpFile.h"

#include <string>
#include <string_view>

class HelpHtml {
public:
    static constexpr std::string_view kLinkScheme = "topic:";

    // The page of one topic, with an optional note above its title.
    static std::string Render(const HelpTopic& topic, std::string_view note = {});
    static std::string Escape(std::string_view text);

private:
    static void RenderText(std::string& html, const HelpText& text);
    static void RenderBlock(std::string& html, const HelpBlock& block);
};
