#pragma once
// The first stage of reading a help file: the header line names the format,
// its version and the character set, and the rest becomes UTF-8 lines.

#include <string>
#include <string_view>
#include <vector>

class HelpTextDecoder {
public:
    // The text that the first line of every help file starts with.
    static constexpr std::string_view kMagic = "HELPTEXT";
    static constexpr std::string_view kVersion = "1";

    // Splits the bytes into lines (LF or CR LF) after checking the header line,
    // and converts them to UTF-8. lines[0] is the header line. On failure the
    // error names the line and the fault.
    static bool Decode(std::string_view bytes, std::vector<std::string>& lines, std::string& error);

private:
    enum class Charset { utf8, windows1252 };
    static bool ParseHeader(std::string_view line, Charset& charset, std::string& error);
    static std::vector<std::string> SplitLines(std::string_view text);
};

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);
// The UTF-8 form of text in code page 1252.
std::string Utf8FromAnsi(std::string_view text);
