/*
 * Searches the topics in order; the pointer returned leads into that vector and lasts until it is
 * changed.
 */
#include "platform/help/HelpFile.h"

const HelpTopic* HelpFile::FindByName(std::string_view name) const {
    for (const HelpTopic& topic : topics)
        if (topic.name == name)
            return &topic;
    return nullptr;
}

// A topic without a number never matches, not even 0.
const HelpTopic* HelpFile::FindByContext(DWORD context) const {
    for (const HelpTopic& topic : topics)
        if (topic.context == context)
            return &topic;
    return nullptr;
}
