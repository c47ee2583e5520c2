/*
 * Finds the running program's path by reading the link /proc/self/exe and copies it into the
 * caller's buffer, cut to fit.
 */
#include "platform/system/ModuleFileName.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unistd.h>

int GetModuleFileName(HINSTANCE, LPSTR lpszFileName, int nSize) {
    if (!lpszFileName || nSize <= 0)
        return 0;
    char szPath[PATH_MAX];
    ssize_t nLength = ::readlink("/proc/self/exe", szPath, sizeof szPath);
    // readlink cuts a long path without an error, so a completely filled buffer counts as failure.
    if (nLength <= 0 || nLength >= static_cast<ssize_t>(sizeof szPath)) {
        lpszFileName[0] = '\0';
        return 0;
    }
    std::size_t nCopy =
        std::min(static_cast<std::size_t>(nLength), static_cast<std::size_t>(nSize - 1));
    std::memcpy(lpszFileName, szPath, nCopy);
    lpszFileName[nCopy] = '\0';
    return static_cast<int>(nCopy);
}
