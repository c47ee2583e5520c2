#pragma once
// How the bytes of a text are read: which bytes end a line and which make up
// one character. It is decided once, when a text is opened, from the bytes
// themselves, and never changes the bytes. A text that is neither of the two
// kinds below reads as the old control read it: CR LF ends a line, a lone CR
// or LF is an ordinary character, every byte is one character of the ANSI
// code page.

#include <string_view>

struct TextKind {
    // An LF file: at least one LF and no CR at all. A lone LF ends a line.
    bool bLfBreaks = false;
    // A UTF-8 document: valid UTF-8 with a byte above 127, or an LF file.
    // A character is one to four bytes and is never split.
    bool bUtf8 = false;

    friend bool operator==(const TextKind&, const TextKind&) = default;
};

// The kind of a text being opened; always the old kind while the program's
// switch for Linux text files is off.
TextKind TextKindOf(std::string_view bytes);

// The program's switch: on unless the program turns it off at start-up.
void SetLinuxTextFiles(bool bOn);
bool GetLinuxTextFiles();

// The bytes that Enter and a pasted line end insert.
std::string_view LineBreakOf(TextKind kind);

// True when offset nPos of the bytes is not inside a line break or a
// character of the kind, so that a selection or an edit may end there.
bool IsTextBoundary(std::string_view bytes, size_t nPos, TextKind kind);
