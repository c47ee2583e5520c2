// The szdd tool: makes compressed distribution files and expands them.
//
//   szdd compress [-n NAME] IN [OUT]   the header keeps NAME's last character
//                                      (IN's by default); OUT defaults to IN
//                                      with its last character replaced by '_'
//   szdd expand IN [OUT]               OUT defaults to IN with the header's
//                                      character in place of a trailing '_'
//
// The output is written beside its target and renamed over it only when it
// is complete, so a failure never leaves a half-written or truncated file.

#include "platform/lz/SzddCompressor.h"
#include "platform/lz/SzddDecoder.h"
#include "platform/lz/SzddName.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "szdd: %s\n", message.c_str());
    return 1;
}

int Usage() {
    std::fputs("usage: szdd compress [-n NAME] IN [OUT]\n"
               "       szdd expand IN [OUT]\n",
               stderr);
    return 2;
}

bool ReadWholeFile(const std::string& path, std::vector<BYTE>& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes.clear();
    BYTE chunk[64 * 1024];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool bOk = !std::ferror(f);
    std::fclose(f);
    return bOk;
}

// Writes the bytes to a temporary file in the target's directory and renames
// it over the target. The file gets the permissions a newly created one would.
// A failed run leaves the target as it was; the data is not synced to disk,
// since the tool's outputs are build products that can be made again.
bool WriteReplacing(const std::string& target, const std::vector<BYTE>& bytes) {
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    FILE* f = ::fdopen(fd, "wb");
    bool bOk = f && ::fchmod(fd, 0666 & ~mask) == 0;
    bOk = bOk && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    bOk = bOk && std::fflush(f) == 0;
    bOk = (f ? std::fclose(f) == 0 : ::close(fd) == 0) && bOk;
    bOk = bOk && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!bOk) {
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
    }
    return bOk;
}

const char* StatusText(SzddStatus status) {
    switch (status) {
    case SzddStatus::notCompressed:
        return "not a compressed file";
    case SzddStatus::truncatedHeader:
        return "the header is cut short";
    case SzddStatus::unknownMode:
        return "compressed in an unknown mode";
    case SzddStatus::truncatedData:
        return "the compressed data is cut short";
    case SzddStatus::tooLong:
        return "the compressed data is damaged (longer than its header says)";
    default:
        return "cannot be read";
    }
}

int Compress(const std::string& in, std::string out, const std::string& name) {
    if (out.empty())
        out = SzddCompressedName(in.c_str()).str();
    if (out == in)
        return Fail(in + ": the output would replace the input; name the output");
    std::vector<BYTE> data, packed;
    if (!ReadWholeFile(in, data))
        return Fail(in + ": " + std::strerror(errno));
    const BYTE chMissing = SzddMissingChar((name.empty() ? in : name).c_str());
    if (!SzddCompressor::Compress(data.data(), data.size(), chMissing, packed))
        return Fail(in + ": too long for a compressed file (4 GiB at most)");
    if (!WriteReplacing(out, packed))
        return Fail(out + ": " + std::strerror(errno));
    return 0;
}

int Expand(const std::string& in, std::string out) {
    std::vector<BYTE> data, expanded;
    if (!ReadWholeFile(in, data))
        return Fail(in + ": " + std::strerror(errno));
    const SzddStatus status = SzddExpand(data.data(), data.size(), expanded);
    if (status != SzddStatus::ok)
        return Fail(in + ": " + StatusText(status));
    if (out.empty())
        out = SzddExpandedName(in.c_str(), data[9]).str();
    if (out == in)
        return Fail(in + ": the output would replace the input; name the output");
    if (!WriteReplacing(out, expanded))
        return Fail(out + ": " + std::strerror(errno));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return Usage();
    const std::string command = args.front();
    args.erase(args.begin());
    std::string name;
    if (command == "compress" && args.size() >= 2 && args[0] == "-n") {
        name = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || args.size() > 2)
        return Usage();
    const std::string out = args.size() == 2 ? args[1] : std::string();
    if (command == "compress")
        return Compress(args[0], out, name);
    if (command == "expand")
        return Expand(args[0], out);
    return Usage();
}
