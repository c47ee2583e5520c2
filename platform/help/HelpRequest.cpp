/*
 * Writes a request as six fields divided by blanks and reads it back: a command word, three
 * decimal numbers, then two percent-encoded texts. Encode and Decode must keep the same field
 * order. Decode fills a local request and assigns it to the caller's only at the end, so a
 * rejected line leaves that one unchanged.
 */
#include "platform/help/HelpRequest.h"

#include "platform/help/HelpWire.h"

#include <array>

namespace {

// The order must match the Command enum: Encode indexes this table by the enum value, and Decode
// casts the found index back.
constexpr std::array<std::string_view, 4> kCommandNames = {"contents", "context", "quit", "state"};

// A text field starts with '=' so that an empty text is still a field.
std::optional<std::string> DecodeText(std::string_view field) {
    if (!field.starts_with('='))
        return std::nullopt;
    return PercentDecode(field.substr(1));
}

} // namespace

std::string HelpRequest::Encode() const {
    return std::string(kCommandNames[static_cast<std::size_t>(command)]) + ' ' +
           std::to_string(data) + ' ' + std::to_string(owner) + ' ' + std::to_string(pid) + " =" +
           PercentEncode(helpFile) + " =" + PercentEncode(requesterDir);
}

bool HelpRequest::Decode(std::string_view line, HelpRequest& request) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != 6)
        return false;
    HelpRequest decoded;
    std::size_t index = 0;
    while (index < kCommandNames.size() && kCommandNames[index] != fields[0])
        ++index;
    if (index == kCommandNames.size())
        return false;
    decoded.command = static_cast<Command>(index);
    const auto data = ParseUnsigned(fields[1], 0xFFFFFFFFu);
    const auto owner = ParseUnsigned(fields[2], UINT64_MAX);
    const auto pid = ParseUnsigned(fields[3], UINT64_MAX);
    auto helpFile = DecodeText(fields[4]);
    auto requesterDir = DecodeText(fields[5]);
    if (!data || !owner || !pid || !helpFile || !requesterDir)
        return false;
    // ParseUnsigned has already held the value to 32 bits, so the cast loses nothing.
    decoded.data = static_cast<DWORD>(*data);
    decoded.owner = *owner;
    decoded.pid = *pid;
    decoded.helpFile = std::move(*helpFile);
    decoded.requesterDir = std::move(*requesterDir);
    request = std::move(decoded);
    return true;
}
