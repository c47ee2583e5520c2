#include "platform/lz/SzddDecoder.h"

#include <algorithm>

namespace {
constexpr std::size_t kOutBufferSize = 64 * 1024;
} // namespace

SzddDecoder::SzddDecoder(DWORD cbExpected, SzddSink& sink)
    : m_cbExpected(cbExpected), m_sink(sink) {
    m_window.fill(' ');
    m_out.reserve(kOutBufferSize);
}

SzddStatus SzddDecoder::Feed(const BYTE* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n && m_status == SzddStatus::ok) {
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
    m_out.push_back(b);
    ++m_cbOut;
    return m_out.size() < kOutBufferSize || Flush();
}

bool SzddDecoder::Flush() {
    if (!m_out.empty() && !m_sink.Write(m_out.data(), m_out.size()))
        m_status = SzddStatus::writeFailed;
    m_out.clear();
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
