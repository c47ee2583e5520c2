/*
 * Walks the data once, front to back, over a buffer in which 4096 spaces precede it. Each position
 * is searched against the earlier ones first and inserted afterwards, so a string is never offered
 * as its own match.
 */
#include "platform/lz/SzddMatchFinder.h"

#include "platform/lz/SzddDecoder.h"

#include <algorithm>

namespace {
constexpr unsigned kHashBits = 16;
} // namespace

SzddMatchFinder::SzddMatchFinder(const BYTE* p, std::size_t n, unsigned nMaxChain)
    : m_buffer(kPrefix, ' '), m_nEnd(kPrefix + n), m_nMaxChain(nMaxChain),
      m_head(std::size_t(1) << kHashBits, -1), m_prev(SzddDecoder::kWindowSize, -1) {
    m_buffer.insert(m_buffer.end(), p, p + n);
}

unsigned SzddMatchFinder::Hash(std::size_t v) const {
    // Reads three bytes from v on; both callers first make sure that they exist.
    const std::uint32_t key =
        std::uint32_t(m_buffer[v]) << 16 | std::uint32_t(m_buffer[v + 1]) << 8 | m_buffer[v + 2];
    return (key * 2654435761u) >> (32 - kHashBits);
}

void SzddMatchFinder::Insert(std::size_t v) {
    if (v + SzddDecoder::kMinMatch > m_nEnd)
        return;
    const unsigned h = Hash(v);
    // The previous head becomes this position's link, so a chain runs from the newest position to
    // older ones.
    m_prev[v % SzddDecoder::kWindowSize] = m_head[h];
    m_head[h] = static_cast<std::int64_t>(v);
}

SzddMatchFinder::Match SzddMatchFinder::Longest(std::size_t v) const {
    Match best;
    const std::size_t nMax = std::min<std::size_t>(kMaxLength, m_nEnd - v);
    if (nMax < SzddDecoder::kMinMatch)
        return best;
    std::int64_t c = m_head[Hash(v)];
    for (unsigned nTried = 0; c >= 0 && nTried < m_nMaxChain; ++nTried) {
        const std::size_t cand = static_cast<std::size_t>(c);
        // Chain positions only decrease, so every later candidate would be farther still.
        if (v - cand > kMaxDistance)
            break;
        // A longer match must also agree at the byte just past the best one. The index stays in
        // range because a match of nMax has already ended the loop.
        if (m_buffer[cand + best.nLength] == m_buffer[v + best.nLength]) {
            std::size_t k = 0;
            while (k < nMax && m_buffer[cand + k] == m_buffer[v + k])
                ++k;
            if (k > best.nLength && k >= SzddDecoder::kMinMatch) {
                best.nLength = static_cast<BYTE>(k);
                // The first data byte, at buffer position 4096, maps to (4096 + 4080) % 4096 =
                // 4080, where the decoder starts writing.
                best.nWindowPos = static_cast<WORD>((cand + SzddDecoder::kFirstPosition) %
                                                    SzddDecoder::kWindowSize);
                if (k == nMax)
                    break;
            }
        }
        const std::int64_t next = m_prev[cand % SzddDecoder::kWindowSize];
        // A ring slot reused by a newer position ends the chain.
        c = next < c ? next : -1;
    }
    return best;
}

std::vector<SzddMatchFinder::Match> SzddMatchFinder::FindAll() {
    // All the initial spaces read alike, so the last few of them offer every
    // match that the others could.
    for (std::size_t v = kPrefix - kMaxLength; v < kPrefix; ++v)
        Insert(v);
    std::vector<Match> matches(m_nEnd - kPrefix);
    for (std::size_t v = kPrefix; v < m_nEnd; ++v) {
        matches[v - kPrefix] = Longest(v);
        Insert(v);
    }
    return matches;
}
