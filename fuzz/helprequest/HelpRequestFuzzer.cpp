// Feeds arbitrary lines to the help channel's request decoder. A request
// that decodes encodes to a line that decodes to the same request.

#include "platform/help/HelpRequest.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

bool Same(const HelpRequest& a, const HelpRequest& b) {
    return a.command == b.command && a.data == b.data && a.owner == b.owner && a.pid == b.pid &&
           a.helpFile == b.helpFile && a.requesterDir == b.requesterDir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    const std::string_view line(reinterpret_cast<const char*>(pData), nSize);
    HelpRequest request;
    if (!HelpRequest::Decode(line, request))
        return 0;
    const std::string encoded = request.Encode();
    Check(encoded.find('\n') == std::string::npos);
    HelpRequest again;
    Check(HelpRequest::Decode(encoded, again) && Same(request, again));
    return 0;
}
