#include "platform/dde/DdeLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock is ours only while the name still leads to the file we locked:
// a holder that ended may have removed it just before we locked it.
bool StillNamed(int fd, const CString& strLockFile) {
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::lstat(strLockFile, &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

CDdeLock::~CDdeLock() {
    Release();
}

CDdeLock::Result CDdeLock::Claim(const CString& strLockFile) {
    if (IsHeld())
        return claimed;
    for (int nAttempt = 0; nAttempt < 10; ++nAttempt) {
        int fd = ::open(strLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int nError = errno;
            ::close(fd);
            return nError == EWOULDBLOCK ? heldByOther : failed;
        }
        if (StillNamed(fd, strLockFile)) {
            m_fd = fd;
            m_strLockFile = strLockFile;
            return claimed;
        }
        ::close(fd);
    }
    return failed;
}

// The file goes while the lock is still held, so that nobody can lock the
// old file and believe it current.
void CDdeLock::Release() {
    if (!IsHeld())
        return;
    ::unlink(m_strLockFile);
    ::close(m_fd);
    m_fd = -1;
}
