#include "platform/system/ReplaceFile.h"

#include "platform/system/DosPath.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string DirectoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at, which need not exist yet. The
// links stay as they are; the new file takes the place of their target.
bool FollowLinks(std::string path, std::string* pTarget, int* pError) {
    for (int nHops = 0; nHops < 40; ++nHops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *pTarget = path;
            return true;
        }
        std::vector<char> buf(static_cast<std::size_t>(st.st_size) + 256);
        ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) {
            *pError = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        std::string link(buf.data(), static_cast<std::size_t>(n));
        path = link[0] == '/' ? link : DirectoryOf(path) + "/" + link;
    }
    *pError = ELOOP;
    return false;
}

// The permissions a new file gets: read and write for all, less the umask.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// An existing target must be a file that may be written; renaming over it
// would otherwise replace a read-only file or a directory.
int CheckTarget(const std::string& target, mode_t* pMode) {
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return errno;
        *pMode = NewFileMode();
        return 0;
    }
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    // Renaming over a device, a pipe or a socket would put a plain file in
    // its place, so only regular files are replaced.
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (::access(target.c_str(), W_OK) != 0)
        return errno;
    *pMode = st.st_mode & 07777;
    return 0;
}

void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

CReplaceFile::~CReplaceFile() {
    Abort();
}

BOOL CReplaceFile::Open(const char* pszFileName, CFileException* pError) {
    Abort();
    m_strFileName = pszFileName;
    std::string target;
    mode_t mode = 0;
    int osError = 0;
    if (FollowLinks(ResolveDosPath(pszFileName).str(), &target, &osError))
        osError = CheckTarget(target, &mode);
    std::string temp = target + ".XXXXXX";
    if (osError == 0) {
        m_fd = ::mkostemp(temp.data(), O_CLOEXEC);
        osError = m_fd < 0 ? errno : 0;
    }
    if (osError == 0 && ::fchmod(m_fd, mode) != 0)
        osError = errno;
    if (osError != 0) {
        if (m_fd >= 0) {
            ::close(m_fd);
            ::unlink(temp.c_str());
            m_fd = -1;
        }
        if (pError)
            *pError =
                CFileException(CFileException::OsErrorToException(osError), osError, pszFileName);
        return FALSE;
    }
    m_strTarget = target;
    m_strTemp = temp;
    return TRUE;
}

void CReplaceFile::Write(const void* pBuffer, std::size_t nCount) {
    if (m_fd < 0)
        Fail(EBADF);
    const auto* p = static_cast<const char*>(pBuffer);
    while (nCount > 0) {
        ssize_t n = ::write(m_fd, p, nCount);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(errno);
        p += n;
        nCount -= static_cast<std::size_t>(n);
    }
}

void CReplaceFile::Commit() {
    if (m_fd < 0)
        Fail(EBADF);
    // The data must be on the disk before the new name points at it, or a
    // crash could leave an empty file where the old one was.
    if (::fsync(m_fd) != 0)
        Fail(errno);
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        Fail(errno);
    if (::rename(m_strTemp, m_strTarget) != 0)
        Fail(errno);
    m_strTemp.Empty();
    SyncDirectory(DirectoryOf(m_strTarget.str()));
}

void CReplaceFile::Abort() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_strTemp.IsEmpty())
        ::unlink(m_strTemp);
    m_strTemp.Empty();
}

// Leaves the target as it was, removes the temporary file and reports the cause.
void CReplaceFile::Fail(int osError) {
    Abort();
    throw new CFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}
