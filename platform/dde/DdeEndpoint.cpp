/*
 * Turns an application and topic into the paths of a socket and its lock file, so that separate
 * processes arrive at the same names without having spoken to each other. The directory is made
 * and checked first, and the two file names are formed only when it passes. After a failure the
 * directory field may already have been filled in, so the endpoint counts only when the result is
 * TRUE.
 */
#include "platform/dde/DdeEndpoint.h"

#include "platform/system/WindowsDirectory.h"

#include <QStandardPaths>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The runtime directory of the base directory rules; Qt's fallback (a
// private directory under /tmp) when the session has none.
CString RuntimeDirectory() {
    const char* pszRuntime = std::getenv("XDG_RUNTIME_DIR");
    // An empty or relative value counts as unset; a relative one would depend on each process's
    // working directory.
    if (pszRuntime && pszRuntime[0] == '/')
        return CString(pszRuntime);
    return CString(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString());
}

// FNV-1a, enough to tell installations apart in a short name.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // The bytes are taken as unsigned, since a negative char would be sign-extended and flip the
    // upper bits of the hash as well.
    for (unsigned char ch : text)
        hash = (hash ^ ch) * 0x100000001b3ull;
    return hash;
}

CString Lower(LPCSTR psz) {
    CString str(psz);
    str.MakeLower();
    return str;
}

BOOL CheckPrivateDirectory(const CString& strDirectory, CString* pError) {
    // EEXIST is no failure here, but it says nothing about what stands at that path, so the checks
    // below run in either case.
    if (::mkdir(strDirectory, 0700) != 0 && errno != EEXIST) {
        *pError = strDirectory + ": " + std::strerror(errno);
        return FALSE;
    }
    struct stat st;
    // lstat looks at a link itself, so a link to a directory fails the S_ISDIR test.
    if (::lstat(strDirectory, &st) != 0) {
        *pError = strDirectory + ": " + std::strerror(errno);
        return FALSE;
    }
    if (!S_ISDIR(st.st_mode))
        *pError = strDirectory + " is not a directory";
    else if (st.st_uid != ::geteuid())
        *pError = strDirectory + " belongs to another user";
    else if ((st.st_mode & 077) != 0)
        *pError = strDirectory + " is open to other users";
    else
        return TRUE;
    return FALSE;
}

} // namespace

BOOL AfxDdeFindEndpoint(LPCSTR lpszApplication, LPCSTR lpszTopic, DdeEndpoint* pEndpoint,
                        CString* pError) {
    CString strError;
    CString strRuntime = RuntimeDirectory();
    if (strRuntime.IsEmpty()) {
        strError = "no runtime directory";
    } else {
        pEndpoint->strDirectory = strRuntime + "/" + Lower(lpszApplication);
        if (CheckPrivateDirectory(pEndpoint->strDirectory, &strError)) {
            // The longest name is 5 + 20 + 1 + 16 = 42 characters and the NUL, as the topic is cut
            // to 20.
            char szName[64];
            std::snprintf(szName, sizeof szName, "/dde-%.20s-%016" PRIx64, Lower(lpszTopic).c_str(),
                          Hash(GetWindowsDirectory().view()));
            pEndpoint->strSocket = pEndpoint->strDirectory + szName;
            pEndpoint->strLock = pEndpoint->strSocket + ".lock";
            return TRUE;
        }
    }
    if (pError)
        *pError = strError;
    return FALSE;
}
