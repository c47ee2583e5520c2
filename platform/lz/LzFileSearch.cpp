/*
 * Finds the regular file that a bare name stands for by trying an ordered list of directories and
 * taking the first hit. The list is built anew for each search, so it follows changes of the
 * current directory and of PATH. A match that differs only in case in an earlier directory wins
 * over an exact one in a later directory.
 */
#include "platform/lz/LzFileSearch.h"

#include "platform/system/DosPath.h"
#include "platform/system/WindowsDirectory.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

CString CurrentDirectory() {
    std::string path(4096, '\0');
    if (!::getcwd(path.data(), path.size()))
        return CString(".");
    // getcwd ends the path with a null; the rest of the buffer is dropped.
    path.resize(path.find('\0'));
    return CString(path);
}

CString ProgramDirectory() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without saying so, so a result that fills the buffer is refused.
    if (n <= 0 || std::size_t(n) >= path.size())
        return CString();
    path.resize(std::size_t(n));
    const std::size_t slash = path.find_last_of('/');
    // "/usr/bin/tool" gives "/usr/bin"; for "/tool" the slash itself is the directory.
    return CString(slash == 0 ? std::string("/") : path.substr(0, slash));
}

// The regular file of that name in the directory: the exact name first, else
// the first one in sorted order that differs only in case.
CString FindInDirectory(const CString& dir, const char* pszName) {
    const std::string prefix = dir.str() + (dir.str().ends_with('/') ? "" : "/");
    if (IsRegularFile(prefix + pszName))
        return CString(prefix + pszName);
    for (const CString& name : FindNamesNoCase(dir, pszName))
        if (IsRegularFile(prefix + name.str()))
            return CString(prefix + name.str());
    return CString();
}

} // namespace

std::vector<CString> LzSearchDirectories() {
    std::vector<CString> dirs = {CurrentDirectory(), GetWindowsDirectory(), GetSystemDirectory()};
    if (CString program = ProgramDirectory(); !program.IsEmpty())
        dirs.push_back(program);
    const char* pszPath = std::getenv("PATH");
    const std::string path(pszPath ? pszPath : "");
    std::size_t start = 0;
    while (start <= path.size()) {
        // After the last colon find gives npos, and min turns it into the end of the text.
        // "/bin::/usr/bin" yields "/bin", an empty entry that is skipped, and "/usr/bin".
        const std::size_t end = std::min(path.find(':', start), path.size());
        // An empty entry names the current directory, which came first already.
        if (end > start)
            dirs.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return dirs;
}

bool LzIsBareName(const char* pszName) {
    const std::string name(pszName ? pszName : "");
    // "C:notes.txt" has no slash but names a drive, so it is not bare.
    const bool bDrive = name.size() >= 2 && name[1] == ':';
    return !name.empty() && !bDrive && name.find_first_of("/\\") == std::string::npos &&
           name != "." && name != "..";
}

CString LzSearchFile(const char* pszName) {
    if (!LzIsBareName(pszName))
        return CString();
    for (const CString& dir : LzSearchDirectories()) {
        if (CString found = FindInDirectory(dir, pszName); !found.IsEmpty())
            return found;
    }
    return CString();
}
