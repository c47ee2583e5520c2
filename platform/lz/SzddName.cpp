/*
 * Swaps the last character of a path's last component, which begins after the last slash,
 * backslash or colon. A path that ends in one of these has no component and comes back unchanged.
 */
#include "platform/lz/SzddName.h"

#include <string>

namespace {

std::size_t LastComponentStart(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\:");
    return slash == std::string::npos ? 0 : slash + 1;
}

bool IsSafeNameChar(BYTE ch) {
    // Bytes from 0x80 up pass, since BYTE is unsigned; 0, for an unknown character, does not.
    return ch >= 0x20 && ch != '/' && ch != '\\' && ch != ':' && ch != 0x7F;
}

} // namespace

BYTE SzddMissingChar(const char* pszOriginalName) {
    const std::string name(pszOriginalName ? pszOriginalName : "");
    if (name.size() <= LastComponentStart(name))
        return 0;
    return static_cast<BYTE>(name.back());
}

CString SzddCompressedName(const char* pszOriginalName) {
    std::string name(pszOriginalName ? pszOriginalName : "");
    if (name.size() > LastComponentStart(name))
        name.back() = '_';
    return CString(name);
}

CString SzddExpandedName(const char* pszCompressedName, BYTE chMissing) {
    std::string name(pszCompressedName ? pszCompressedName : "");
    const std::size_t start = LastComponentStart(name);
    if (name.size() <= start || name.back() != '_' || !IsSafeNameChar(chMissing))
        return CString(name);
    std::string restored = name;
    restored.back() = static_cast<char>(chMissing);
    const std::string component = restored.substr(start);
    // The name "._" with '.' would become "..", which names a directory.
    if (component == "." || component == "..")
        return CString(name);
    return CString(restored);
}
