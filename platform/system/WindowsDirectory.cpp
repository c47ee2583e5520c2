#include "platform/system/WindowsDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

const char* NonEmptyEnv(const char* pszName) {
    const char* value = std::getenv(pszName);
    return value && *value ? value : nullptr;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Creates the directory and any missing parents. A failure is left for the
// file operations to report, with the cause they meet.
void MakeDirectories(const std::string& path, mode_t mode) {
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos;
         pos = path.find('/', pos + 1))
        ::mkdir(path.substr(0, pos).c_str(), 0700);
    ::mkdir(path.c_str(), mode);
}

std::string WindowsDirectoryPath() {
    if (const char* windir = NonEmptyEnv("VELLUM_WINDIR"))
        return WithoutTrailingSlashes(windir);
    // A relative XDG_CONFIG_HOME is invalid and is ignored, as the base
    // directory rules require.
    const char* config = NonEmptyEnv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return WithoutTrailingSlashes(config) + "/vellum";
    const char* home = NonEmptyEnv("HOME");
    return WithoutTrailingSlashes(home ? home : "/") + "/.config/vellum";
}

} // namespace

// The environment is read on every call, so that a change of VELLUM_WINDIR
// (as the tests make) takes effect at once.
CString GetWindowsDirectory() {
    std::string path = WindowsDirectoryPath();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        MakeDirectories(path, 0700);
    return CString(path);
}

CString GetSystemDirectory() {
    std::string path = GetWindowsDirectory().str() + "/SYSTEM";
    ::mkdir(path.c_str(), 0755);
    return CString(path);
}

CString GetWindowsDirectoryPath() {
    return CString(WindowsDirectoryPath());
}
