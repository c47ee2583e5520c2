#include "setup/InstallTarget.h"

#include "platform/system/DosPath.h"
#include "platform/system/SaveJournal.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a new file gets from the user's file-creation mask, with
// the execute bits added for a program.
mode_t InstalledMode(bool bExecutable) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return (bExecutable ? 0777 : 0666) & ~mask;
}

bool IsExecutable(const char* pszPath) {
    struct stat st;
    return pszPath && ::stat(pszPath, &st) == 0 && (st.st_mode & 0111) != 0;
}

// The bytes reach the disk before the rename makes them the installed file,
// so that a crash leaves either the old file or the whole new one.
bool SyncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bSynced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && bSynced;
}

} // namespace

CInstallTarget::CInstallTarget(LPCSTR lpszDestination)
    : m_strDestination(ResolveDosPath(lpszDestination)) {}

CInstallTarget::~CInstallTarget() {
    Discard();
}

// The temporary file has a name the next start of the installer knows, and
// a note says it exists, so that a kill during the copy leaves nothing that
// the next start does not remove.
BOOL CInstallTarget::Create() {
    const std::string& dest = m_strDestination.str();
    for (int nAttempt = 0; nAttempt < 16; ++nAttempt) {
        std::string temp = DirectoryOf(dest) + "/" + CSaveJournal::TemporaryNameFor(NameOf(dest));
        std::string note = CSaveJournal::BeginTemporary(temp);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            m_strTemp = CString(temp);
            m_strNote = note;
            return TRUE;
        }
        const int osError = errno;
        CSaveJournal::End(note);
        if (osError != EEXIST)
            return FALSE;
    }
    return FALSE;
}

BOOL CInstallTarget::Commit(LPCSTR lpszSourcePath) {
    if (m_strTemp.IsEmpty())
        return FALSE;
    if (!SyncFile(m_strTemp.str()) ||
        ::chmod(m_strTemp.c_str(), InstalledMode(IsExecutable(lpszSourcePath))) != 0 ||
        std::rename(m_strTemp.c_str(), m_strDestination.c_str()) != 0)
        return FALSE;
    m_strTemp.Empty();
    CSaveJournal::End(m_strNote);
    m_strNote.clear();
    return TRUE;
}

void CInstallTarget::Discard() {
    if (!m_strTemp.IsEmpty())
        ::unlink(m_strTemp.c_str());
    m_strTemp.Empty();
    CSaveJournal::End(m_strNote);
    m_strNote.clear();
}
