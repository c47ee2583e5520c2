// Feeds arbitrary bytes to the expansion library's decoder and checks what
// must hold for any input: no crash or overrun (the sanitizers watch), the
// output never longer than the input can expand to, the same result however
// the input is split, and the compressor's round trip of the same bytes.

#include "platform/lz/SzddCompressor.h"
#include "platform/lz/SzddDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// One control byte and sixteen data bytes expand to at most 144 bytes.
constexpr std::size_t kMaxExpansion = 9;

void CheckSplitDecoding(const std::uint8_t* data, std::size_t size, SzddStatus status,
                        const std::vector<BYTE>& whole) {
    SzddHeader header;
    if (SzddHeader::Parse(data, size, header) != SzddStatus::ok)
        return;
    SzddVectorSink sink;
    SzddDecoder decoder(header.cbExpanded, sink);
    // Pieces of 1, 2, 3 ... bytes put a piece boundary at every kind of place.
    std::size_t piece = 1;
    for (std::size_t i = SzddHeader::kSize; i < size; i += piece, ++piece)
        decoder.Feed(data + i, std::min(piece, size - i));
    if (decoder.Finish() != status || sink.Bytes() != whole)
        std::abort();
}

void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
    std::vector<BYTE> packed, back;
    if (!SzddCompressor::Compress(data, size, 'x', packed) ||
        SzddExpand(packed.data(), packed.size(), back) != SzddStatus::ok ||
        back != std::vector<BYTE>(data, data + size))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<BYTE> out;
    const SzddStatus status = SzddExpand(data, size, out);
    if (out.size() > size * kMaxExpansion)
        std::abort();
    if (status == SzddStatus::ok) {
        SzddHeader header;
        SzddHeader::Parse(data, size, header);
        if (out.size() != header.cbExpanded)
            std::abort();
    }
    CheckSplitDecoding(data, size, status, out);
    CheckRoundTrip(data, size);
    return 0;
}
