#pragma once
// Finds, for every position of the data to compress, the longest earlier
// string that an LZSS match can name: within the last 4095 bytes, or among the
// spaces the window starts with, 3 to 16 bytes long. It keeps hash chains of
// three-byte strings over a ring of 4096 positions.
//
// The format allows matches of 17 and 18 bytes, but 7-Zip's reader fails on
// them and the mscompress tools never write them, so the files we make keep
// to 16 and stay readable everywhere; the cost is a fraction of a percent.

#include "platform/system/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SzddMatchFinder {
public:
    static constexpr unsigned kMaxLength = 16;

    struct Match {
        BYTE nLength = 0; // 0 when no match of at least three bytes exists
        WORD nWindowPos = 0;
    };

    // nMaxChain bounds the candidates tried per position, and so the time.
    SzddMatchFinder(const BYTE* p, std::size_t n, unsigned nMaxChain);

    // The longest match at each position, in order of the positions.
    std::vector<Match> FindAll();

private:
    static constexpr std::size_t kPrefix = 4096; // the window's initial spaces precede the data
    static constexpr unsigned kMaxDistance = 4095;

    unsigned Hash(std::size_t v) const;
    void Insert(std::size_t v);
    Match Longest(std::size_t v) const;

    std::vector<BYTE> m_buffer; // the initial spaces, then the data
    std::size_t m_nEnd;
    unsigned m_nMaxChain;
    std::vector<std::int64_t> m_head;
    std::vector<std::int64_t> m_prev; // by position modulo 4096
};
