#pragma once
// The Windows ANSI code page 1252 and Unicode (UTF-16). The five bytes that
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// C1 controls of the same value, so that every byte survives a round trip.

#include <string>
#include <string_view>

// Each byte becomes one UTF-16 code unit.
std::u16string AnsiToUnicode(std::string_view text);

// The byte for one character; false when the code page cannot hold it.
bool AnsiFromUnicodeChar(char16_t ch, char* pOut);

// Each character the code page cannot hold becomes chDefault, a surrogate
// pair counting as one character, as the system's ANSI conversion did.
std::string UnicodeToAnsi(std::u16string_view text, char chDefault = '?');
