/*
 * Loops over the system's read and write calls until the whole count is done, the file ends or an
 * error other than EINTR occurs. WriteAll and ReadUpTo move the descriptor's file position, while
 * ReadAllFromStart and RewriteInPlace use explicit offsets and leave it alone.
 */
#include "platform/system/FileBytes.h"

#include <cerrno>
#include <unistd.h>

namespace {

int WriteAllAt(int fd, const char* pBytes, std::size_t nCount, off_t offset) {
    while (nCount > 0) {
        ssize_t n = ::pwrite(fd, pBytes, nCount, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        pBytes += n;
        offset += n;
        nCount -= static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

int WriteAll(int fd, const char* pBytes, std::size_t nCount) {
    while (nCount > 0) {
        ssize_t n = ::write(fd, pBytes, nCount);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        pBytes += n;
        nCount -= static_cast<std::size_t>(n);
    }
    return 0;
}

int ReadUpTo(int fd, char* pBytes, std::size_t nCount, std::size_t* pnRead) {
    std::size_t nDone = 0;
    while (nDone < nCount) {
        ssize_t n = ::read(fd, pBytes + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // End of file is a success with a short count, so callers must compare *pnRead with
        // nCount; on an error *pnRead is not set.
        if (n == 0)
            break;
        nDone += static_cast<std::size_t>(n);
    }
    *pnRead = nDone;
    return 0;
}

// The text is gathered locally, so *pText keeps its old value when a read fails.
int ReadAllFromStart(int fd, std::string* pText) {
    std::string text;
    char buf[65536];
    for (off_t offset = 0;;) {
        ssize_t n = ::pread(fd, buf, sizeof buf, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
        offset += n;
    }
    *pText = std::move(text);
    return 0;
}

int RewriteInPlace(int fd, const std::string& bytes) {
    if (int osError = WriteAllAt(fd, bytes.data(), bytes.size(), 0))
        return osError;
    // Writing 4 bytes over a 10-byte file leaves 6 old ones behind, which this cuts off.
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return errno;
    return ::fsync(fd) != 0 ? errno : 0;
}
