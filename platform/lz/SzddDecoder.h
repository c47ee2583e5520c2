#pragma once
// Expands the LZSS data that follows the header of a compressed distribution
// file. The data arrives in pieces of any size (a piece may end anywhere, even
// between the two bytes of a match) and leaves through a sink, so nothing is
// ever allocated from the header's claimed length.
//
// The data is a sequence of groups: a control byte, read from its least
// significant bit, then up to eight items, a literal byte for a set bit and a
// two-byte match for a clear one. A match names an absolute position in a
// 4096-byte window that starts out full of spaces, and a length of 3 to 18;
// it is copied byte by byte, so it may overlap the bytes it produces.
//
// The header's length decides whether the data is whole. Data that expands
// to fewer bytes is cut (truncatedData); data that would expand to more is
// damaged (tooLong), and decoding stops at the length so that hostile input
// cannot make the output grow past it. Input that ends between the two bytes
// of a match is cut as well, even when the bytes before it already reach the
// length: no compressor writes half a match, so its presence means the file
// lost what followed. Input that ends after a control byte with no items is
// whole, since compressors may write the control byte of a group before
// knowing that the group stays empty.

#include "platform/lz/SzddHeader.h"
#include "platform/lz/SzddSink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class SzddDecoder {
public:
    static constexpr unsigned kWindowSize = 4096;
    static constexpr unsigned kFirstPosition = kWindowSize - 16;
    static constexpr unsigned kMinMatch = 3;
    static constexpr unsigned kMaxMatch = 18;

    SzddDecoder(DWORD cbExpected, SzddSink& sink);

    // Expands the next piece of the data. Returns ok, tooLong or writeFailed;
    // after an error the decoder keeps that status and takes no more input.
    SzddStatus Feed(const BYTE* p, std::size_t n);
    // Ends the data and hands the rest of the output to the sink: ok only when
    // the data expanded to exactly the expected length.
    SzddStatus Finish();

    std::uint64_t BytesOut() const { return m_cbOut; }

private:
    // The most one group (a control byte and eight items) takes and gives.
    static constexpr std::size_t kMaxGroupIn = 1 + 8 * 2;
    static constexpr std::size_t kMaxGroupOut = 8 * kMaxMatch;

    std::size_t DecodeWholeGroups(const BYTE* p, std::size_t n);
    bool Emit(BYTE b);
    bool CopyMatch(BYTE b1, BYTE b2);
    bool Flush();

    DWORD m_cbExpected;
    SzddSink& m_sink;
    SzddStatus m_status = SzddStatus::ok;
    std::array<BYTE, kWindowSize> m_window;
    unsigned m_nPos = kFirstPosition;
    // The control bits still to use, above a marker bit: 1 means a new control byte is due.
    unsigned m_nControl = 1;
    int m_nPendingByte = -1; // the first byte of a match whose second has not arrived
    std::uint64_t m_cbOut = 0;
    std::vector<BYTE> m_out; // of a fixed size; m_nOut bytes of it wait for the sink
    std::size_t m_nOut = 0;
};

// Expands a whole compressed file held in memory. Returns notCompressed (and
// leaves out empty) for data without the magic.
SzddStatus SzddExpand(const BYTE* p, std::size_t n, std::vector<BYTE>& out);
