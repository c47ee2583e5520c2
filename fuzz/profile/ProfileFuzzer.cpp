// Feeds arbitrary bytes to the profile file's parser. An unchanged profile
// gives back every byte; after a key is written, the key reads back as
// written and every other key of the file keeps its value.

#include "platform/system/ProfileFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

std::string Folded(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    const CProfileFile profile(text);
    Check(profile.GetText() == text);

    CProfileFile changed(text);
    const std::string strSection = "Settings", strKey = "Fuzz", strValue = "value 1";
    changed.SetValue(strSection, strKey, strValue);
    std::string value;
    Check(CProfileFile(changed.GetText()).Lookup(strSection, strKey, &value));
    Check(value == strValue);
    for (const std::string& section : profile.GetSectionNames()) {
        for (const std::string& key : profile.GetKeyNames(section)) {
            std::string before, after;
            const bool bBefore = profile.Lookup(section, key, &before);
            const bool bAfter = changed.Lookup(section, key, &after);
            if (bBefore && !(Folded(section) == "settings" && Folded(key) == "fuzz"))
                Check(bAfter && before == after);
        }
    }
    return 0;
}
