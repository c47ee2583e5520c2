#pragma once
// One execute request on the channel as bytes: a four-byte length (most
// significant byte first), the topic, a NUL and the command text. The answer
// is one byte, positive or negative.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct DdeRequest {
    std::string strTopic;
    std::string strCommand;

    // Requests longer than this are refused, whatever they hold.
    static constexpr std::size_t kMaxLength = 65536;
    static constexpr char kAck = 'A';
    static constexpr char kNack = 'N';

    std::string Encode() const;
    // Takes one whole request from the front of the buffer. Nothing is taken
    // while the request is incomplete; *pbBad is set for a request too long
    // or without its topic, after which the connection is given up.
    static std::optional<DdeRequest> Decode(std::string& buffer, bool* pbBad);
};
