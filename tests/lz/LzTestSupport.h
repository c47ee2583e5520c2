#pragma once
// Inputs and temporary files shared by the expansion library's tests.

#include "platform/system/WinTypes.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace lztest {

using Bytes = std::vector<BYTE>;

struct Sample {
    const char* name;
    Bytes data;
};
inline void PrintTo(const Sample& sample, std::ostream* os) {
    *os << sample.name;
}

// Inputs that reach the format's corners: empty, one byte, every byte
// value, runs, text, leading spaces (which the window starts with), random
// data, the window's size and a few hundred kilobytes of everything mixed.
std::vector<Sample> Samples();

Bytes RandomBytes(std::size_t n, std::uint32_t seed);
Bytes Text(std::size_t n);

Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const Bytes& data);

// A fresh directory removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Runs a shell command; its exit status.
int Run(const std::string& command);

} // namespace lztest
