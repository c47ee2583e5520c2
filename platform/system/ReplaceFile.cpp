#include "platform/system/ReplaceFile.h"

#include "platform/system/DosPath.h"
#include "platform/system/FileBytes.h"
#include "platform/system/SaveJournal.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 16;

std::string DirectoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path the kernel reached when it opened the descriptor, or an empty
// one when the file has no name any more.
std::string KernelPathOf(int fd) {
    char buf[PATH_MAX];
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf) || buf[0] != '/')
        return {};
    std::string path(buf, static_cast<std::size_t>(n));
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.size() > kDeleted.size() && path.ends_with(kDeleted))
        return {};
    return path;
}

// The permissions a new file gets: read and write for all, less the umask.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void CloseFd(int* pfd) {
    if (*pfd >= 0)
        ::close(*pfd);
    *pfd = -1;
}

} // namespace

CReplaceFile::~CReplaceFile() {
    Abort();
}

// The name is opened for writing as it is, so that the kernel follows a link
// only where it would for any program, and refuses a read-only file.
BOOL CReplaceFile::Open(const char* pszFileName, CFileException* pError) {
    Abort();
    m_strFileName = pszFileName;
    m_identity = {};
    std::string host = ResolveDosPath(pszFileName).str();
    int fd = ::open(host.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    int osError = fd >= 0 ? OpenExisting(host, fd) : errno == ENOENT ? OpenNew(host) : errno;
    if (osError != 0) {
        Abort();
        if (pError)
            *pError =
                CFileException(CFileException::OsErrorToException(osError), osError, pszFileName);
        return FALSE;
    }
    return TRUE;
}

int CReplaceFile::OpenExisting(const std::string& host, int fd) {
    m_fdTarget = fd;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    // Replacing a device, a pipe or a socket would put a plain file in its
    // place, and writing into one has no end to truncate at.
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_identity = {st.st_dev, st.st_ino};
    std::string path = KernelPathOf(fd);
    m_strDir = path.empty() ? DirectoryOf(host) : DirectoryOf(path);
    m_strName = path.empty() ? BaseName(host) : BaseName(path);
    if (!path.empty())
        m_fdDir = ::open(m_strDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename replaces the name, so it is only right while that name is
    // the one link to this very file.
    struct stat named;
    bool bRename = st.st_nlink == 1 && m_fdDir >= 0 &&
                   ::fstatat(m_fdDir, m_strName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                   named.st_dev == st.st_dev && named.st_ino == st.st_ino;
    if (bRename) {
        int osError = CreateTemporary(st.st_mode & 07777, &st);
        // A folder that takes no new file, or an owner or group that a new
        // file cannot be given, leaves the rewrite in place.
        if (osError == 0 || (osError != EACCES && osError != EPERM))
            return osError;
    }
    m_bInPlace = TRUE;
    return 0;
}

int CReplaceFile::OpenNew(const std::string& host) {
    struct stat st;
    if (::lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A link to a file that does not exist yet: the kernel makes the
        // file where the link leads, or refuses where links are protected.
        int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                        NewFileMode());
        return fd < 0 ? errno : OpenExisting(host, fd);
    }
    m_strDir = DirectoryOf(host);
    m_strName = BaseName(host);
    m_fdDir = ::open(m_strDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fdDir < 0)
        return errno;
    return CreateTemporary(NewFileMode(), nullptr);
}

// The new file, unnamed where the file system allows, with the old file's
// owner, group and permissions (pOld), or those of a new file.
int CReplaceFile::CreateTemporary(mode_t mode, const struct stat* pOld) {
    // An unnamed file gets its name through /proc, so without /proc the
    // new file has a name from the start.
    bool bProc = ::access("/proc/self/fd", F_OK) == 0;
    int osError = EOPNOTSUPP;
    if (bProc) {
        m_fd = ::openat(m_fdDir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        osError = m_fd < 0 ? errno : 0;
    }
    if (osError == EOPNOTSUPP || osError == EISDIR || osError == EINVAL)
        osError = CreateNamedTemporary();
    // The owner first: a change of owner clears the set-id bits.
    struct stat st;
    if (osError == 0 && pOld && ::fstat(m_fd, &st) == 0 &&
        (st.st_uid != pOld->st_uid || st.st_gid != pOld->st_gid) &&
        ::fchown(m_fd, pOld->st_uid, pOld->st_gid) != 0)
        osError = errno;
    if (osError == 0 && ::fchmod(m_fd, mode) != 0)
        osError = errno;
    if (osError != 0) {
        CloseFd(&m_fd);
        if (!m_strTemp.empty())
            ::unlinkat(m_fdDir, m_strTemp.c_str(), 0);
        m_strTemp.clear();
        CSaveJournal::End(m_strNote);
        m_strNote.clear();
    }
    return osError;
}

// The new file with a hidden name that a note records, for a file system
// without unnamed files.
int CReplaceFile::CreateNamedTemporary() {
    int osError = EEXIST;
    for (int i = 0; i < kNameAttempts && osError == EEXIST; ++i) {
        std::string name = CSaveJournal::TemporaryNameFor(m_strName);
        m_strNote = CSaveJournal::BeginTemporary(m_strDir + "/" + name);
        m_fd = ::openat(m_fdDir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        osError = m_fd < 0 ? errno : 0;
        if (m_fd >= 0) {
            m_strTemp = name;
        } else {
            CSaveJournal::End(m_strNote);
            m_strNote.clear();
        }
    }
    return osError;
}

void CReplaceFile::Write(const void* pBuffer, std::size_t nCount) {
    if (m_bInPlace) {
        m_strInPlace.append(static_cast<const char*>(pBuffer), nCount);
        return;
    }
    if (m_fd < 0)
        Fail(EBADF);
    if (int osError = WriteAll(m_fd, static_cast<const char*>(pBuffer), nCount))
        Fail(osError);
}

void CReplaceFile::Commit() {
    if (m_bInPlace)
        CommitInPlace();
    else
        CommitByRename();
    Abort();
}

void CReplaceFile::CommitByRename() {
    if (m_fd < 0)
        Fail(EBADF);
    // The data must be on the disk before the name points at it, or a crash
    // could leave an empty file where the old one was.
    if (::fsync(m_fd) != 0)
        Fail(errno);
    // An unnamed file cannot take the place of another: it gets a name, one
    // that the next start knows, for the moment until the rename.
    std::string proc = "/proc/self/fd/" + std::to_string(m_fd);
    for (int i = 0; i < kNameAttempts && m_strTemp.empty(); ++i) {
        std::string name = CSaveJournal::TemporaryNameFor(m_strName);
        m_strNote = CSaveJournal::BeginTemporary(m_strDir + "/" + name);
        if (::linkat(AT_FDCWD, proc.c_str(), m_fdDir, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_strTemp = name;
            break;
        }
        int osError = errno;
        CSaveJournal::End(m_strNote);
        m_strNote.clear();
        if (osError != EEXIST)
            Fail(osError);
    }
    if (m_strTemp.empty())
        Fail(EEXIST);
    if (::renameat(m_fdDir, m_strTemp.c_str(), m_fdDir, m_strName.c_str()) != 0)
        Fail(errno);
    m_strTemp.clear();
    struct stat st;
    if (::fstat(m_fd, &st) == 0)
        m_identity = {st.st_dev, st.st_ino};
    ::fsync(m_fdDir);
}

void CReplaceFile::CommitInPlace() {
    std::string oldContents;
    if (int osError = ReadAllFromStart(m_fdTarget, &oldContents))
        Fail(osError);
    std::string note;
    if (int osError =
            CSaveJournal::BeginInPlace(m_strDir + "/" + m_strName, m_identity, oldContents, &note))
        Fail(osError);
    if (int osError = RewriteInPlace(m_fdTarget, m_strInPlace)) {
        // When even the old contents cannot be written back, the kept copy
        // stays for the next start to offer.
        if (RewriteInPlace(m_fdTarget, oldContents) == 0)
            CSaveJournal::End(note);
        Fail(osError);
    }
    CSaveJournal::End(note);
}

void CReplaceFile::Abort() {
    CloseFd(&m_fd);
    if (!m_strTemp.empty() && m_fdDir >= 0)
        ::unlinkat(m_fdDir, m_strTemp.c_str(), 0);
    m_strTemp.clear();
    CSaveJournal::End(m_strNote);
    m_strNote.clear();
    CloseFd(&m_fdTarget);
    CloseFd(&m_fdDir);
    m_bInPlace = FALSE;
    m_strInPlace.clear();
}

// Leaves the file as it was, removes the new one and reports the cause.
void CReplaceFile::Fail(int osError) {
    Abort();
    throw new CFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}
