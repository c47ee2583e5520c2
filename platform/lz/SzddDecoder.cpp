#include "platform/lz/SzddDecoder.h"

#include <algorithm>

namespace {
constexpr std::size_t kOutBufferSize = 64 * 1024;
} // namespace

SzddDecoder::SzddDecoder(DWORD cbExpected, SzddSink& sink)
    : m_cbExpected(cbExpected), m_sink(sink), m_out(kOutBufferSize) {
    m_window.fill(' ');
}

// Whole groups go through the fast path; what is left of a piece (a group
// cut by the piece's end, or the last groups before the expected length) is
// taken an item at a time.
SzddStatus SzddDecoder::Feed(const BYTE* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n && m_status == SzddStatus::ok) {
        if (m_nPendingByte < 0 && m_nControl == 1)
            i += DecodeWholeGroups(p + i, n - i);
        if (i == n)
            break;
        if (m_nPendingByte >= 0) {
            CopyMatch(static_cast<BYTE>(m_nPendingByte), p[i++]);
            m_nPendingByte = -1;
        } else if (m_nControl == 1) {
            m_nControl = p[i++] | 0x100u;
        } else {
            const bool bLiteral = m_nControl & 1;
            m_nControl >>= 1;
            if (bLiteral) {
                Emit(p[i++]);
            } else if (i + 1 < n) {
                CopyMatch(p[i], p[i + 1]);
                i += 2;
            } else {
                m_nPendingByte = p[i++];
            }
        }
    }
    return m_status;
}

// Decodes groups while a whole group's input is at hand and its largest
// output fits both the buffer and the expected length, so that the loop
// checks nothing per byte; returns the input taken.
std::size_t SzddDecoder::DecodeWholeGroups(const BYTE* p, std::size_t n) {
    constexpr unsigned kMask = kWindowSize - 1;
    BYTE* const pWindow = m_window.data();
    std::size_t i = 0;
    while (n - i >= kMaxGroupIn && m_cbExpected - m_cbOut >= kMaxGroupOut) {
        if (m_out.size() - m_nOut < kMaxGroupOut && !Flush())
            break;
        BYTE* const pStart = m_out.data() + m_nOut;
        BYTE* pOut = pStart;
        unsigned nPos = m_nPos;
        unsigned nControl = p[i++];
        for (int nItem = 0; nItem < 8; ++nItem, nControl >>= 1) {
            if (nControl & 1) {
                const BYTE b = p[i++];
                pWindow[nPos] = b;
                nPos = (nPos + 1) & kMask;
                *pOut++ = b;
                continue;
            }
            const unsigned b1 = p[i], b2 = p[i + 1];
            i += 2;
            const unsigned nOffset = b1 | ((b2 & 0xF0u) << 4);
            const unsigned nLength = (b2 & 0x0Fu) + kMinMatch;
            // Byte by byte: the match may overlap what it writes.
            for (unsigned k = 0; k < nLength; ++k) {
                const BYTE b = pWindow[(nOffset + k) & kMask];
                pWindow[nPos] = b;
                nPos = (nPos + 1) & kMask;
                *pOut++ = b;
            }
        }
        const auto nProduced = static_cast<std::size_t>(pOut - pStart);
        m_nPos = nPos;
        m_nOut += nProduced;
        m_cbOut += nProduced;
    }
    return i;
}

SzddStatus SzddDecoder::Finish() {
    if (!Flush())
        return m_status;
    if (m_status == SzddStatus::ok && (m_nPendingByte >= 0 || m_cbOut < m_cbExpected))
        m_status = SzddStatus::truncatedData;
    return m_status;
}

bool SzddDecoder::CopyMatch(BYTE b1, BYTE b2) {
    const unsigned nOffset = b1 | (unsigned(b2 & 0xF0) << 4);
    const unsigned nLength = (b2 & 0x0Fu) + kMinMatch;
    for (unsigned k = 0; k < nLength; ++k) {
        if (!Emit(m_window[(nOffset + k) & (kWindowSize - 1)]))
            return false;
    }
    return true;
}

bool SzddDecoder::Emit(BYTE b) {
    if (m_cbOut == m_cbExpected) {
        m_status = SzddStatus::tooLong;
        return false;
    }
    m_window[m_nPos] = b;
    m_nPos = (m_nPos + 1) & (kWindowSize - 1);
    m_out[m_nOut++] = b;
    ++m_cbOut;
    return m_nOut < m_out.size() || Flush();
}

bool SzddDecoder::Flush() {
    if (m_nOut != 0 && !m_sink.Write(m_out.data(), m_nOut))
        m_status = SzddStatus::writeFailed;
    m_nOut = 0;
    return m_status != SzddStatus::writeFailed;
}

SzddStatus SzddExpand(const BYTE* p, std::size_t n, std::vector<BYTE>& out) {
    out.clear();
    SzddHeader header;
    const SzddStatus status = SzddHeader::Parse(p, n, header);
    if (status != SzddStatus::ok)
        return status;
    SzddVectorSink sink;
    // One control byte and sixteen data bytes expand to at most 144 bytes, so
    // the real input bounds what is worth reserving; the claimed length alone does not.
    const std::size_t nData = n - SzddHeader::kSize;
    sink.Bytes().reserve(std::min<std::uint64_t>(header.cbExpanded, std::uint64_t(nData) * 9));
    SzddDecoder decoder(header.cbExpanded, sink);
    decoder.Feed(p + SzddHeader::kSize, nData);
    const SzddStatus result = decoder.Finish();
    out.swap(sink.Bytes());
    return result;
}
