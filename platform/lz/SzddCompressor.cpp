/*
 * Compresses a buffer by finding matches at each position, choosing the cheapest sequence of
 * literals and matches, and writing that sequence after the header. Parse makes the choice and
 * hands Encode steps whose lengths add up to the input's size, so Encode can walk the input
 * alongside them.
 */
#include "platform/lz/SzddCompressor.h"

#include "platform/lz/SzddDecoder.h"
#include "platform/lz/SzddHeader.h"
#include "platform/lz/SzddMatchFinder.h"

#include <cstdint>
#include <limits>

namespace {
// One control bit plus the item's data: 8 bits for a literal, 16 for a match.
constexpr std::uint32_t kLiteralBits = 9;
constexpr std::uint32_t kMatchBits = 17;
} // namespace

bool SzddCompressor::Compress(const BYTE* p, std::size_t n, BYTE chMissing, std::vector<BYTE>& out,
                              unsigned nMaxChain) {
    out.clear();
    if (n > std::numeric_limits<DWORD>::max())
        return false;
    SzddHeader header;
    header.chMissing = chMissing;
    header.cbExpanded = static_cast<DWORD>(n);
    const auto bytes = header.Serialize();
    out.assign(bytes.begin(), bytes.end());
    // The worst case is all literals, with one control byte for every eight.
    out.reserve(SzddHeader::kSize + n + n / 8 + 1);
    Encode(p, Parse(p, n, nMaxChain), out);
    return true;
}

std::vector<SzddCompressor::Step> SzddCompressor::Parse(const BYTE* p, std::size_t n,
                                                        unsigned nMaxChain) {
    const std::vector<SzddMatchFinder::Match> matches = SzddMatchFinder(p, n, nMaxChain).FindAll();
    // Cheapest cost in bits from each position to the end, filled backwards.
    // Every length up to the longest match is available at the same cost,
    // since a prefix of a match is a match too.
    std::vector<std::uint64_t> cost(n + 1, 0);
    std::vector<BYTE> choice(n, 1);
    for (std::size_t i = n; i-- > 0;) {
        cost[i] = kLiteralBits + cost[i + 1];
        for (unsigned len = SzddDecoder::kMinMatch; len <= matches[i].nLength; ++len) {
            // On a tie the earlier choice stays. A match covering three bytes costs 17 bits
            // against 27 for three literals.
            if (kMatchBits + cost[i + len] < cost[i]) {
                cost[i] = kMatchBits + cost[i + len];
                choice[i] = static_cast<BYTE>(len);
            }
        }
    }
    std::vector<Step> steps;
    for (std::size_t i = 0; i < n; i += choice[i])
        steps.push_back({choice[i], matches[i].nWindowPos});
    return steps;
}

void SzddCompressor::Encode(const BYTE* p, const std::vector<Step>& steps, std::vector<BYTE>& out) {
    std::size_t nControl = 0;
    // Starting at 8 makes the first step open a control byte, and empty input writes none.
    unsigned nItem = 8;
    std::size_t i = 0;
    for (const Step& step : steps) {
        if (nItem == 8) {
            // An index, since growing the vector would invalidate a pointer.
            nControl = out.size();
            out.push_back(0);
            nItem = 0;
        }
        if (step.nLength == 1) {
            out[nControl] |= static_cast<BYTE>(1u << nItem);
            out.push_back(p[i]);
        } else {
            // Window position 0xABC gives the byte 0xBC, then 0xA0 combined with the length less
            // the minimum.
            out.push_back(static_cast<BYTE>(step.nWindowPos & 0xFF));
            out.push_back(static_cast<BYTE>(((step.nWindowPos >> 4) & 0xF0) |
                                            (step.nLength - SzddDecoder::kMinMatch)));
        }
        ++nItem;
        i += step.nLength;
    }
}
