/*
 * Makes repeatable inputs and handles the scratch files and shell commands of the tests. The
 * generators use fixed or given seeds, so a failing input comes back the same on the next run, and
 * Samples builds its larger entries from them. Tests write such data into a TempDir and read
 * results back; file and directory errors throw, so a test cannot go on with missing data.
 */
#include "LzTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <sys/wait.h>

namespace lztest {

Bytes RandomBytes(std::size_t n, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes bytes(n);
    for (BYTE& b : bytes)
        b = static_cast<BYTE>(rng());
    return bytes;
}

Bytes Text(std::size_t n) {
    static const char* const words[] = {"the ", "edit ",    "window ",  "prints ",
                                        "a ",   "page\r\n", "with ",    "header ",
                                        "and ", "footer, ", "margins ", "fonts; "};
    std::mt19937 rng(7);
    Bytes bytes;
    // The last word may overshoot and is cut by the resize. As the seed is fixed, a shorter text
    // is the beginning of a longer one.
    while (bytes.size() < n) {
        const char* word = words[rng() % std::size(words)];
        bytes.insert(bytes.end(), word, word + std::char_traits<char>::length(word));
    }
    bytes.resize(n);
    return bytes;
}

std::vector<Sample> Samples() {
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[std::size_t(i)] = static_cast<BYTE>(i);
    Bytes mixed = Text(100000);
    const Bytes noise = RandomBytes(100000, 3);
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    // With the 40 rounds of all byte values added below, the total is 100000 + 100000 + 60000 +
    // 10240 = 270240 bytes.
    mixed.insert(mixed.end(), 60000, 0);
    const Bytes all4 = [&] {
        Bytes b;
        for (int k = 0; k < 40; ++k)
            b.insert(b.end(), all.begin(), all.end());
        return b;
    }();
    mixed.insert(mixed.end(), all4.begin(), all4.end());
    Bytes leadingSpaces(5000, ' ');
    leadingSpaces.push_back('x');
    return {
        {"empty", {}},
        {"oneByte", {'x'}},
        {"everyByteValue", all},
        {"longRun", Bytes(100000, 'a')},
        {"leadingSpaces", leadingSpaces},
        {"text", Text(50000)},
        {"random", RandomBytes(65536, 1)},
        {"windowSize", RandomBytes(4096, 2)},
        {"windowSizePlusOne", Text(4097)},
        {"fewHundredKilobytes", mixed},
    };
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lztest.XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name only after this call.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload does not throw on a failed removal, which would end the program from
    // a destructor.
    std::filesystem::remove_all(m_path, ec);
}

int Run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace lztest
