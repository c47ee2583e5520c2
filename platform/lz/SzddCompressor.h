#pragma once
// Makes compressed distribution files that the expansion library (and the
// old system's) reads back byte for byte. The parse is optimal for the
// format's costs: a literal takes 9 bits, a match of any length 17.

#include "platform/system/WinTypes.h"

#include <cstddef>
#include <vector>

class SzddCompressor {
public:
    // Candidates tried per position by the match finder: more is smaller and slower.
    static constexpr unsigned kDefaultMaxChain = 1024;

    // chMissing is the last character of the original file's name, which the
    // compressed file's name replaces (0 when unknown). Fails only when the
    // data is too long for the header's 32-bit length.
    static bool Compress(const BYTE* p, std::size_t n, BYTE chMissing, std::vector<BYTE>& out,
                         unsigned nMaxChain = kDefaultMaxChain);

private:
    struct Step {
        BYTE nLength; // 1 for a literal
        WORD nWindowPos;
    };
    static std::vector<Step> Parse(const BYTE* p, std::size_t n, unsigned nMaxChain);
    static void Encode(const BYTE* p, const std::vector<Step>& steps, std::vector<BYTE>& out);
};
