/*
 * Turns the fixed-size header into a struct and back. Parse tests the magic before the length, so
 * five bytes give notCompressed, while the bare eight-byte magic gives truncatedHeader.
 */
#include "platform/lz/SzddHeader.h"

#include <algorithm>

bool SzddHeader::HasMagic(const BYTE* p, std::size_t n) {
    return n >= kMagicSize && std::equal(kMagic.begin(), kMagic.end(), p);
}

SzddStatus SzddHeader::Parse(const BYTE* p, std::size_t n, SzddHeader& header) {
    if (!HasMagic(p, n))
        return SzddStatus::notCompressed;
    if (n < kSize)
        return SzddStatus::truncatedHeader;
    if (p[8] != kModeLzss)
        return SzddStatus::unknownMode;
    header.chMissing = p[9];
    // Each byte is widened before its shift, so a high byte of 0x80 cannot overflow a signed int.
    header.cbExpanded = DWORD(p[10]) | DWORD(p[11]) << 8 | DWORD(p[12]) << 16 | DWORD(p[13]) << 24;
    return SzddStatus::ok;
}

std::array<BYTE, SzddHeader::kSize> SzddHeader::Serialize() const {
    std::array<BYTE, kSize> bytes{};
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    bytes[8] = kModeLzss;
    bytes[9] = chMissing;
    for (int i = 0; i < 4; ++i)
        bytes[10 + i] = static_cast<BYTE>(cbExpanded >> (8 * i));
    return bytes;
}
