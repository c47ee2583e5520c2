/*
 * Opens, copies and closes files through numbered handles, expanding those whose header marks them
 * as compressed. Opening for reading parses the header at once and keeps the result in the LzFile,
 * from which LZCopy later chooses between expanding and plain copying. LZCopy needs a source
 * opened for reading and a destination opened for creating, and moves the data in chunks. A
 * descriptor belongs to the handle table from Add until LZClose; before Add, the opening code
 * closes it on failure.
 */
#include "platform/lz/LzExpand.h"

#include "platform/lz/LzFileSearch.h"
#include "platform/lz/LzHandleTable.h"
#include "platform/lz/SzddDecoder.h"
#include "platform/system/DosPath.h"
#include "platform/system/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

WORD DosErrorCode(int osError) {
    switch (osError) {
    case ENOENT:
        return 2; // file not found
    case ENOTDIR:
    case ENAMETOOLONG:
        return 3; // path not found
    case EMFILE:
    case ENFILE:
        return 4; // too many open files
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return 5; // access denied
    default:
        return 31; // general failure
    }
}

void FillOfStruct(OFSTRUCT* pOf, const CString& path, int osError) {
    if (!pOf)
        return;
    *pOf = OFSTRUCT{};
    // The size is 136 bytes, 8 of fields and 128 of path, and so fits the one-byte count.
    pOf->cBytes = sizeof(OFSTRUCT);
    pOf->fFixedDisk = 1;
    pOf->nErrCode = osError ? DosErrorCode(osError) : 0;
    // At most 127 characters are copied into the zeroed array, so a longer path is cut and still
    // ends in a null.
    std::strncpy(pOf->szPathName, path.c_str(), OFS_MAXPATHNAME - 1);
}

// Borrows the descriptor and does not close it; the handle table still owns it.
class FdSink : public SzddSink {
public:
    explicit FdSink(int fd) : m_fd(fd) {}
    bool Write(const BYTE* p, std::size_t n) override {
        return WriteAll(m_fd, reinterpret_cast<const char*>(p), n) == 0;
    }

private:
    int m_fd;
};

// The descriptor of an existing regular file, or -1 with errno set.
int OpenForReading(const char* pszName, CString& path) {
    path = LzIsBareName(pszName) ? LzSearchFile(pszName) : ResolveDosPath(pszName);
    if (path.IsEmpty()) {
        // Nothing was found, so the name as given is what the caller's OFSTRUCT will show.
        path = pszName;
        errno = ENOENT;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    // Opening a directory for reading can succeed, hence the check on the opened descriptor. errno
    // is set after close, which might change it, and EISDIR becomes DOS error 5.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

INT OpenRead(LPCSTR lpszFile, OFSTRUCT* pOf) {
    CString path;
    const int fd = OpenForReading(lpszFile, path);
    FillOfStruct(pOf, path, fd < 0 ? errno : 0);
    if (fd < 0)
        return LZERROR_BADINHANDLE;
    LzFile file;
    file.fd = fd;
    BYTE bytes[SzddHeader::kSize];
    std::size_t n = 0;
    const SzddStatus status = ReadUpTo(fd, reinterpret_cast<char*>(bytes), sizeof bytes, &n) != 0
                                  ? SzddStatus::readFailed
                                  : SzddHeader::Parse(bytes, n, file.header);
    // notCompressed is no failure here: the file gets a handle and is later copied as it is.
    if (status != SzddStatus::ok && status != SzddStatus::notCompressed) {
        ::close(fd);
        return status == SzddStatus::unknownMode ? LZERROR_UNKNOWNALG : LZERROR_READ;
    }
    file.bCompressed = status == SzddStatus::ok;
    return LzHandleTable::Instance().Add(file);
}

// Unlike reading, creating does not search for a bare name; the path is resolved directly.
INT OpenCreate(LPCSTR lpszFile, OFSTRUCT* pOf) {
    const CString path = ResolveDosPath(lpszFile);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    FillOfStruct(pOf, path, fd < 0 ? errno : 0);
    if (fd < 0)
        return LZERROR_BADINHANDLE;
    LzFile file;
    file.fd = fd;
    file.bWrite = true;
    return LzHandleTable::Instance().Add(file);
}

// Called after the copying is done, so on LZERROR_BADVALUE the destination already holds the data.
LONG CountOrError(std::uint64_t cb) {
    // A count past the result's range cannot be told, and a wrapped one would be taken for
    // an error code or a wrong length.
    if (cb > std::uint64_t(std::numeric_limits<LONG>::max()))
        return LZERROR_BADVALUE;
    return static_cast<LONG>(cb);
}

LONG CopyPlain(int fdIn, int fdOut) {
    std::vector<char> buffer(kChunkSize);
    std::uint64_t cb = 0;
    for (;;) {
        std::size_t n = 0;
        if (ReadUpTo(fdIn, buffer.data(), buffer.size(), &n) != 0)
            return LZERROR_READ;
        if (n == 0)
            return CountOrError(cb);
        if (WriteAll(fdOut, buffer.data(), n) != 0)
            return LZERROR_WRITE;
        cb += n;
    }
}

// Expects the source to stand just past its header, where LZCopy has put it.
LONG CopyExpanded(const LzFile& source, int fdOut) {
    FdSink sink(fdOut);
    SzddDecoder decoder(source.header.cbExpanded, sink);
    std::vector<BYTE> buffer(kChunkSize);
    SzddStatus status = SzddStatus::ok;
    while (status == SzddStatus::ok) {
        std::size_t n = 0;
        if (ReadUpTo(source.fd, reinterpret_cast<char*>(buffer.data()), buffer.size(), &n) != 0)
            return LZERROR_READ;
        if (n == 0)
            break;
        status = decoder.Feed(buffer.data(), n);
    }
    // Replacing the status loses no failure from Feed, since the decoder keeps its own. Finish
    // also writes out what is still buffered and reports data that ended before the expected
    // length.
    status = decoder.Finish();
    if (status == SzddStatus::writeFailed)
        return LZERROR_WRITE;
    if (status != SzddStatus::ok)
        return LZERROR_READ;
    return CountOrError(decoder.BytesOut());
}

} // namespace

INT LZOpenFile(LPCSTR lpszFile, OFSTRUCT* pOf, WORD wStyle) {
    if (!lpszFile || !*lpszFile)
        return LZERROR_BADVALUE;
    // The style is compared whole, not by bits: 0x1000 and 0x1001 create, while OF_WRITE alone is
    // refused before anything is opened.
    if (wStyle == OF_READ)
        return OpenRead(lpszFile, pOf);
    if (wStyle == OF_CREATE || wStyle == (OF_CREATE | OF_WRITE))
        return OpenCreate(lpszFile, pOf);
    return LZERROR_BADVALUE;
}

LONG LZCopy(INT hSource, INT hDest) {
    // The pointers from Find point into the table's vector, so no file may be added while they are
    // in use.
    LzHandleTable& table = LzHandleTable::Instance();
    LzFile* source = table.Find(hSource);
    if (!source || source->bWrite)
        return LZERROR_BADINHANDLE;
    LzFile* dest = table.Find(hDest);
    if (!dest || !dest->bWrite)
        return LZERROR_BADOUTHANDLE;
    // Opening read the header and moved the file position, and an earlier copy may have moved it
    // further. A plain file restarts at 0, as its first bytes are content. The destination is not
    // rewound, so a second copy to it follows the first.
    const off_t start = source->bCompressed ? off_t(SzddHeader::kSize) : 0;
    if (::lseek(source->fd, start, SEEK_SET) != start)
        return LZERROR_READ;
    return source->bCompressed ? CopyExpanded(*source, dest->fd) : CopyPlain(source->fd, dest->fd);
}

void LZClose(INT hFile) {
    LzHandleTable::Instance().Close(hFile);
}
