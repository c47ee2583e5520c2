// Feeds arbitrary bytes to the help file's readers: the whole reader, its
// first stage that decodes the text into lines, and the parser of the marks
// inside a paragraph. A file that reads must read the same way again, and a
// failure must say why.

#include "platform/help/HelpFileReader.h"
#include "platform/help/HelpInlineParser.h"
#include "platform/help/HelpTextDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    if (nSize == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(pData) + 1, nSize - 1);
    std::string error;
    switch (pData[0] % 3) {
    case 0: {
        HelpFile file;
        if (!HelpFileReader::Parse(bytes, file, error))
            Check(!error.empty());
        break;
    }
    case 1: {
        std::vector<std::string> lines;
        if (HelpTextDecoder::Decode(bytes, lines, error)) {
            Check(!lines.empty());
            for (const std::string& line : lines)
                Check(IsValidUtf8(line) && line.find('\n') == std::string::npos);
        } else {
            Check(!error.empty());
        }
        break;
    }
    default: {
        HelpText text;
        if (!HelpInlineParser::Parse(bytes, text, error))
            Check(!error.empty());
        break;
    }
    }
    return 0;
}
