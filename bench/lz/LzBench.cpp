// In-process speed of the expansion library: expanding and compressing text
// and random data of a few megabytes.

#include "platform/lz/SzddCompressor.h"
#include "platform/lz/SzddDecoder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Times SzddCompressor::Compress and SzddExpand on reproducible inputs of kSize bytes. Input picks
// text or random bytes by the benchmark's first argument. Expand packs its input once, ahead of
// the timed loop, while Compress packs it anew in each iteration. Both report throughput in
// unpacked bytes, so the two rates can be compared.
constexpr std::size_t kSize = 4 * 1024 * 1024;

std::vector<BYTE> TextData() {
    static const char* const words[] = {"page ", "setup ", "header ",    "footer ", "margin ",
                                        "font ", "print ", "window\r\n", "the ",    "a "};
    // The fixed seed gives the same words on each run, so results can be compared between runs.
    std::mt19937 rng(1);
    std::vector<BYTE> bytes;
    while (bytes.size() < kSize) {
        const char* word = words[rng() % std::size(words)];
        bytes.insert(bytes.end(), word, word + std::char_traits<char>::length(word));
    }
    // The longest word has 8 bytes, so the text can overshoot kSize by up to 7; the cut makes both
    // kinds of input equally long.
    bytes.resize(kSize);
    return bytes;
}

std::vector<BYTE> RandomData() {
    std::mt19937 rng(2);
    std::vector<BYTE> bytes(kSize);
    for (BYTE& b : bytes)
        b = static_cast<BYTE>(rng());
    return bytes;
}

std::vector<BYTE> Input(int kind) {
    return kind == 0 ? TextData() : RandomData();
}

void Expand(benchmark::State& state) {
    const std::vector<BYTE> original = Input(static_cast<int>(state.range(0)));
    std::vector<BYTE> packed, out;
    SzddCompressor::Compress(original.data(), original.size(), 'x', packed);
    for (auto _ : state) {
        SzddExpand(packed.data(), packed.size(), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(original.size()));
}

void Compress(benchmark::State& state) {
    const std::vector<BYTE> original = Input(static_cast<int>(state.range(0)));
    std::vector<BYTE> packed;
    for (auto _ : state) {
        SzddCompressor::Compress(original.data(), original.size(), 'x', packed,
                                 static_cast<unsigned>(state.range(1)));
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(original.size()));
    // Read after the loop, from the last iteration's output: 1 MiB packed from the 4 MiB input
    // gives 0.25.
    state.counters["ratio"] = double(packed.size()) / double(original.size());
}

} // namespace

// Argument 0 is text, 1 random data; the second argument of Compress is the match search depth.
BENCHMARK(Expand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Random data runs at the default depth only.
BENCHMARK(Compress)
    ->Args({0, 1})
    ->Args({0, 64})
    ->Args({0, SzddCompressor::kDefaultMaxChain})
    ->Args({1, SzddCompressor::kDefaultMaxChain})
    ->Unit(benchmark::kMillisecond);
