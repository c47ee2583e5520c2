#include "platform/system/File.h"

#include "platform/system/DosPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowOsError(int osError, const CString& strFileName) {
    throw new CFileException(CFileException::OsErrorToException(osError), osError, strFileName);
}

int OpenFlagsFor(UINT nOpenFlags) {
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 0x0003) {
    case CFile::modeWrite:
        flags |= O_WRONLY;
        break;
    case CFile::modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (nOpenFlags & CFile::modeCreate)
        flags |= O_CREAT | O_TRUNC;
    return flags;
}

} // namespace

CFile::~CFile() {
    Abort();
}

// The open never blocks: a pipe without a writer, or a device that waits,
// would otherwise hold the program in open() for good. A file opened to be
// read must be a regular file; a folder, a pipe or a device is not one, and
// the name is reported as a path that leads to no file, so that the user is
// told to check the name rather than of an unexplained error.
BOOL CFile::Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError) {
    Abort();
    m_strFileName = pszFileName;
    m_identity = {};
    CString strHost = ResolveDosPath(pszFileName);
    int fd;
    do
        fd = ::open(strHost, OpenFlagsFor(nOpenFlags) | O_NONBLOCK, 0666);
    while (fd < 0 && errno == EINTR);
    int osError = fd < 0 ? errno : 0;
    struct stat st;
    bool bNotAFile = false;
    if (fd >= 0 && ::fstat(fd, &st) != 0)
        osError = errno;
    else if (fd >= 0)
        bNotAFile =
            S_ISDIR(st.st_mode) || ((nOpenFlags & 0x0003) == modeRead && !S_ISREG(st.st_mode));
    if (bNotAFile)
        osError = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (osError == 0) {
        // Reads and writes of the file itself wait as usual.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        m_identity = {st.st_dev, st.st_ino};
    }
    if (osError != 0) {
        if (fd >= 0)
            ::close(fd);
        int cause =
            bNotAFile ? CFileException::badPath : CFileException::OsErrorToException(osError);
        if (pError)
            *pError = CFileException(cause, osError, pszFileName);
        return FALSE;
    }
    m_fd = fd;
    return TRUE;
}

UINT CFile::Read(void* pBuffer, UINT nCount) {
    if (m_fd < 0)
        ThrowOsError(EBADF, m_strFileName);
    auto* p = static_cast<char*>(pBuffer);
    UINT nDone = 0;
    while (nDone < nCount) {
        ssize_t n = ::read(m_fd, p + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowOsError(errno, m_strFileName);
        if (n == 0)
            break;
        nDone = static_cast<UINT>(nDone + n);
    }
    return nDone;
}

void CFile::Write(const void* pBuffer, UINT nCount) {
    if (m_fd < 0)
        ThrowOsError(EBADF, m_strFileName);
    const auto* p = static_cast<const char*>(pBuffer);
    UINT nDone = 0;
    while (nDone < nCount) {
        ssize_t n = ::write(m_fd, p + nDone, nCount - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowOsError(errno, m_strFileName);
        nDone = static_cast<UINT>(nDone + n);
    }
}

DWORD CFile::GetLength() const {
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        ThrowOsError(m_fd < 0 ? EBADF : errno, m_strFileName);
    return static_cast<DWORD>(st.st_size);
}

void CFile::Flush() {
    if (m_fd < 0)
        ThrowOsError(EBADF, m_strFileName);
    // Devices and pipes cannot be synced; that is not a failure to write.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        ThrowOsError(errno, m_strFileName);
}

void CFile::Close() {
    if (m_fd < 0)
        return;
    int fd = m_fd;
    m_fd = -1;
    // The descriptor is gone after close even when it reports an error; a
    // delayed write error is reported, an interruption is not.
    if (::close(fd) != 0 && errno != EINTR)
        ThrowOsError(errno, m_strFileName);
}

void CFile::Abort() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void CFile::Remove(const char* pszFileName) {
    if (::unlink(ResolveDosPath(pszFileName)) != 0)
        ThrowOsError(errno, pszFileName);
}

BOOL CFile::Exists(const char* pszFileName) {
    struct stat st;
    return ::stat(ResolveDosPath(pszFileName), &st) == 0 ? TRUE : FALSE;
}
