/*
 * Writes the viewer's state as one line of key=value fields and reads it back. Both directions
 * walk the same table of keys and member pointers after the leading pid, so they agree on the
 * order. Decode fills a local state and assigns it only when every field has passed.
 */
#include "platform/help/HelpViewerState.h"

#include "platform/help/HelpWire.h"

namespace {

// The texts of the state in the order of the line.
struct TextField {
    std::string_view key;
    std::string HelpViewerState::*member;
};
// An entry added or moved here changes Encode and Decode alike, and lines in the former layout are
// then refused.
constexpr TextField kTextFields[] = {
    {"file", &HelpViewerState::file},       {"topic", &HelpViewerState::topic},
    {"context", &HelpViewerState::context}, {"caption", &HelpViewerState::caption},
    {"note", &HelpViewerState::note},       {"message", &HelpViewerState::message},
};

} // namespace

std::string HelpViewerState::Encode() const {
    std::string line = "pid=" + std::to_string(pid);
    for (const TextField& field : kTextFields)
        line += " " + std::string(field.key) + "=" + PercentEncode(this->*field.member);
    return line;
}

bool HelpViewerState::Decode(std::string_view line, HelpViewerState& state) {
    HelpViewerState decoded;
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != 1 + std::size(kTextFields) || !fields[0].starts_with("pid="))
        return false;
    const auto pid = ParseUnsigned(fields[0].substr(4), UINT64_MAX);
    if (!pid)
        return false;
    decoded.pid = *pid;
    for (std::size_t i = 0; i < std::size(kTextFields); ++i) {
        // The key must stand at its own position; an empty text is just the prefix, as in "note=".
        const std::string prefix = std::string(kTextFields[i].key) + "=";
        if (!fields[i + 1].starts_with(prefix))
            return false;
        auto text = PercentDecode(fields[i + 1].substr(prefix.size()));
        if (!text)
            return false;
        decoded.*kTextFields[i].member = std::move(*text);
    }
    state = std::move(decoded);
    return true;
}
