#pragma once
// The 14-byte header of a compressed distribution file: the magic, the mode
// byte, the character the compressed file's name lost, and the length of the
// expanded data, all little-endian.

#include "platform/system/WinTypes.h"

#include <array>
#include <cstddef>

enum class SzddStatus {
    ok,
    notCompressed,   // the data does not start with the magic
    truncatedHeader, // the magic is there, the rest of the header is not
    unknownMode,     // a mode other than 'A'
    truncatedData,   // the data ends before the header's length is reached
    tooLong,         // the data expands to more than the header's length
    writeFailed,     // the sink refused the output
    readFailed,      // the source could not be read
};

struct SzddHeader {
    static constexpr std::size_t kSize = 14;
    static constexpr std::size_t kMagicSize = 8;
    static constexpr std::array<BYTE, kMagicSize> kMagic = {0x53, 0x5A, 0x44, 0x44,
                                                            0x88, 0xF0, 0x27, 0x33};
    static constexpr BYTE kModeLzss = 'A';

    BYTE chMissing = 0;   // 0 when the name's last character is unknown
    DWORD cbExpanded = 0; // the expanded length: a claim, to be checked against the data

    // True when the bytes begin with the full magic.
    static bool HasMagic(const BYTE* p, std::size_t n);
    // Reads a header from the first n bytes: ok, notCompressed, truncatedHeader or unknownMode.
    static SzddStatus Parse(const BYTE* p, std::size_t n, SzddHeader& header);
    std::array<BYTE, kSize> Serialize() const;
};
