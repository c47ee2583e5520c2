/*
 * Decides from a text's bytes how they read, then answers questions about line breaks and offsets
 * from that kind. The switch is consulted only while a kind is being decided. Changing it later
 * leaves kinds already handed out as they were.
 */
#include "platform/edit/TextKind.h"

#include "platform/edit/Utf8.h"

namespace {

bool g_bLinuxTextFiles = true;

} // namespace

TextKind TextKindOf(std::string_view bytes) {
    TextKind kind;
    if (!g_bLinuxTextFiles)
        return kind;
    kind.bLfBreaks =
        bytes.find('\n') != std::string_view::npos && bytes.find('\r') == std::string_view::npos;
    bool bHigh = false;
    for (const char ch : bytes)
        bHigh = bHigh || static_cast<unsigned char>(ch) > 127;
    // Plain ASCII counts as UTF-8 only with LF breaks: "a\nb" does, "a\r\nb" does not.
    kind.bUtf8 = (bHigh || kind.bLfBreaks) && IsValidUtf8(bytes);
    return kind;
}

void SetLinuxTextFiles(bool bOn) {
    g_bLinuxTextFiles = bOn;
}

bool GetLinuxTextFiles() {
    return g_bLinuxTextFiles;
}

std::string_view LineBreakOf(TextKind kind) {
    return kind.bLfBreaks ? "\n" : "\r\n";
}

bool IsTextBoundary(std::string_view bytes, size_t nPos, TextKind kind) {
    if (nPos == 0 || nPos >= bytes.size())
        return true;
    if (!kind.bLfBreaks && bytes[nPos - 1] == '\r' && bytes[nPos] == '\n')
        return false;
    return !kind.bUtf8 || IsUtf8Boundary(bytes, nPos);
}
