#pragma once
// UTF-8 as the edit control reads it: a well-formed sequence (no overlong
// form, no surrogate, nothing above U+10FFFF) is one character, and every
// byte that does not begin one is a character of its own, so that any bytes
// at all can be walked, shown and kept.

#include <string>
#include <string_view>

// The length of the well-formed sequence at nPos, or 0 when none starts there.
size_t Utf8SequenceLength(std::string_view bytes, size_t nPos);

// The length of the character at nPos: its sequence, or the one byte.
size_t Utf8CharLength(std::string_view bytes, size_t nPos);

// The code point of the character at nPos; a byte that begins no sequence
// reads as U+FFFD.
char32_t Utf8CharAt(std::string_view bytes, size_t nPos);

bool IsValidUtf8(std::string_view bytes);

// False when nPos falls inside a well-formed sequence.
bool IsUtf8Boundary(std::string_view bytes, size_t nPos);

void AppendUtf8(std::string& out, char32_t ch);

// Case folding and word characters by Unicode's rules, for the search.
char32_t FoldUnicodeCase(char32_t ch);
bool IsUnicodeWordChar(char32_t ch);
