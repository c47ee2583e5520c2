#pragma once
// The fixed-width types of the 16-bit system. Integers keep the widths they
// had there (int and UINT were 16 bits), because stored settings and the
// arithmetic on them depend on it. Message parameters are pointer-sized so
// that a pointer can travel in them as it did.

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint16_t;
using INT16 = std::int16_t;
using LONG = std::int32_t;
using BOOL = std::int16_t;
using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct POINT {
    INT16 x = 0;
    INT16 y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    INT16 cx = 0;
    INT16 cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
    INT16 left = 0;
    INT16 top = 0;
    INT16 right = 0;
    INT16 bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

constexpr WORD LOWORD(DWORD l) { return static_cast<WORD>(l & 0xFFFF); }
constexpr WORD HIWORD(DWORD l) { return static_cast<WORD>((l >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD w) { return static_cast<BYTE>(w & 0xFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return DWORD(low) | (DWORD(high) << 16); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return DWORD(r) | (DWORD(g) << 8) | (DWORD(b) << 16); }

// The logical font record in its 16-bit layout: a 32-byte face name, the
// numeric fields 16 and 8 bits wide.
constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    INT16 lfHeight = 0;
    INT16 lfWidth = 0;
    INT16 lfEscapement = 0;
    INT16 lfOrientation = 0;
    INT16 lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

constexpr INT16 FW_NORMAL = 400;
constexpr INT16 FW_BOLD = 700;

// Window show commands.
constexpr INT16 SW_HIDE = 0;
constexpr INT16 SW_SHOWNORMAL = 1;
constexpr INT16 SW_SHOWMINIMIZED = 2;
constexpr INT16 SW_SHOWMAXIMIZED = 3;
constexpr INT16 SW_SHOW = 5;
constexpr INT16 SW_MINIMIZE = 6;
constexpr INT16 SW_RESTORE = 9;
