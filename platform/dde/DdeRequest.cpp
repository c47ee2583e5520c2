/*
 * Packs a request into bytes and takes it out of a receive buffer again, however the stream was
 * split. The topic "System" with the command "[open]" has the length 6 + 1 + 6 = 13, sent as 0, 0,
 * 0, 13.
 */
#include "platform/dde/DdeRequest.h"

std::string DdeRequest::Encode() const {
    std::size_t nLength = strTopic.size() + 1 + strCommand.size();
    std::string bytes;
    for (int nShift = 24; nShift >= 0; nShift -= 8)
        bytes += static_cast<char>((nLength >> nShift) & 0xFF);
    return bytes + strTopic + '\0' + strCommand;
}

std::optional<DdeRequest> DdeRequest::Decode(std::string& buffer, bool* pbBad) {
    *pbBad = false;
    if (buffer.size() < 4)
        return std::nullopt;
    std::size_t nLength = 0;
    for (int i = 0; i < 4; ++i)
        nLength = (nLength << 8) | static_cast<unsigned char>(buffer[i]);
    // Refused on the length alone, before the buffer has to hold the body.
    if (nLength > kMaxLength) {
        *pbBad = true;
        return std::nullopt;
    }
    if (buffer.size() < 4 + nLength)
        return std::nullopt;
    std::string_view body(buffer.data() + 4, nLength);
    auto nul = body.find('\0');
    if (nul == std::string_view::npos) {
        *pbBad = true;
        return std::nullopt;
    }
    // The parts are copied out before the erase, because body points into the buffer.
    DdeRequest request{std::string(body.substr(0, nul)), std::string(body.substr(nul + 1))};
    buffer.erase(0, 4 + nLength);
    return request;
}
