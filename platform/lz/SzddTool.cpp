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
#include "platform/system/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The input is read in pieces of this size; the decoder writes the output
// in buffers of its own.
constexpr std::size_t kPieceSize = 256 * 1024;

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

// The output is made as a temporary file in the target's directory, with
// the permissions a newly created file would get, and renamed over the
// target once it is complete; a failed run removes it and leaves the target
// as it was. The data is not synced to disk, since the tool's outputs are
// build products that can be made again.

// Removes the unfinished output; errno stays that of the failure.
void Discard(int fd, const std::string& temp) {
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(temp.c_str());
    errno = error;
}

// The descriptor of a new temporary file beside the target, or -1 with errno set.
int CreateBeside(const std::string& target, std::string& temp) {
    temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return -1;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
        Discard(fd, temp);
        return -1;
    }
    return fd;
}

// Closes the complete output and puts it in the target's place.
bool PutInPlace(int fd, const std::string& temp, const std::string& target) {
    if (::close(fd) != 0) {
        Discard(-1, temp);
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Discard(-1, temp);
        return false;
    }
    return true;
}

bool WriteReplacing(const std::string& target, const std::vector<BYTE>& bytes) {
    std::string temp;
    const int fd = CreateBeside(target, temp);
    if (fd < 0)
        return false;
    if (const int error = WriteAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
        errno = error;
        Discard(fd, temp);
        return false;
    }
    return PutInPlace(fd, temp, target);
}

// Hands each buffer of expanded bytes to the output file as the decoder
// fills it, so that the output is never held whole in memory.
class FileSink : public SzddSink {
public:
    explicit FileSink(int fd) : m_fd(fd) {}
    bool Write(const BYTE* p, std::size_t n) override {
        m_nError = WriteAll(m_fd, reinterpret_cast<const char*>(p), n);
        return m_nError == 0;
    }
    int Error() const { return m_nError; }

private:
    int m_fd;
    int m_nError = 0;
};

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

// Decodes the data that follows the header into the output, a piece of
// input at a time; 0, or the errno value of a failed read.
int Decode(int fdIn, SzddDecoder& decoder) {
    std::vector<char> piece(kPieceSize);
    for (;;) {
        std::size_t n = 0;
        if (const int error = ReadUpTo(fdIn, piece.data(), piece.size(), &n))
            return error;
        if (n == 0 ||
            decoder.Feed(reinterpret_cast<const BYTE*>(piece.data()), n) != SzddStatus::ok)
            return 0;
    }
}

int ExpandFrom(int fdIn, const std::string& in, std::string out) {
    BYTE bytes[SzddHeader::kSize];
    std::size_t n = 0;
    if (const int error = ReadUpTo(fdIn, reinterpret_cast<char*>(bytes), sizeof bytes, &n))
        return Fail(in + ": " + std::strerror(error));
    SzddHeader header;
    const SzddStatus status = SzddHeader::Parse(bytes, n, header);
    if (status != SzddStatus::ok)
        return Fail(in + ": " + StatusText(status));
    if (out.empty())
        out = SzddExpandedName(in.c_str(), header.chMissing).str();
    if (out == in)
        return Fail(in + ": the output would replace the input; name the output");
    std::string temp;
    const int fdOut = CreateBeside(out, temp);
    if (fdOut < 0)
        return Fail(out + ": " + std::strerror(errno));
    FileSink sink(fdOut);
    SzddDecoder decoder(header.cbExpanded, sink);
    const int readError = Decode(fdIn, decoder);
    const SzddStatus result = decoder.Finish();
    if (readError != 0 || result != SzddStatus::ok) {
        Discard(fdOut, temp);
        if (readError != 0)
            return Fail(in + ": " + std::strerror(readError));
        if (result == SzddStatus::writeFailed)
            return Fail(out + ": " + std::strerror(sink.Error()));
        return Fail(in + ": " + StatusText(result));
    }
    if (!PutInPlace(fdOut, temp, out))
        return Fail(out + ": " + std::strerror(errno));
    return 0;
}

int Expand(const std::string& in, const std::string& out) {
    const int fdIn = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
    if (fdIn < 0)
        return Fail(in + ": " + std::strerror(errno));
    const int result = ExpandFrom(fdIn, in, out);
    ::close(fdIn);
    return result;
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
