#include "platform/system/DosPath.h"

#include "platform/system/WindowsDirectory.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

bool HasDriveLetter(std::string_view path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string WithSlashes(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// The components of an absolute path with "." dropped and ".." folded. A ".."
// at the top is dropped: the root has no parent, as on DOS.
std::vector<std::string> FoldComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string part(path.substr(start, end - start));
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

bool FindEntryNoCase(const std::string& dir, const std::string& name, std::string* pFound) {
    std::vector<CString> names = FindNamesNoCase(dir.c_str(), name.c_str());
    if (names.empty())
        return false;
    *pFound = names.front().str();
    return true;
}

std::string ResolveOnDrive(const std::string& root, std::string_view rest) {
    std::string result = root == "/" ? "" : root;
    bool bExisting = true;
    for (const std::string& part : FoldComponents(rest)) {
        std::string found;
        bExisting = bExisting && FindEntryNoCase(result.empty() ? "/" : result, part, &found);
        result += "/" + (bExisting ? found : part);
    }
    return result.empty() ? "/" : result;
}

// A path with a backslash in it is written in DOS form.
bool IsDosForm(std::string_view path) {
    return path.find('\\') != std::string_view::npos;
}

// The Windows directory holds the old system's files, whose names were
// never told apart by case: WIN.INI may be win.ini or Win.ini on disk. A DOS
// path below it has its names there resolved as on a drive, the directory's
// own path as it is. A path that climbs with ".." is left for the kernel.
std::string ResolveInWindowsDirectory(const std::string& path) {
    const std::string windir = GetWindowsDirectoryPath().str();
    if (windir.size() < 2 || windir[0] != '/' || path.size() <= windir.size() ||
        path.compare(0, windir.size(), windir) != 0 || path[windir.size()] != '/')
        return path;
    const std::string_view rest = std::string_view(path).substr(windir.size());
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = std::min(rest.find('/', start), rest.size());
        if (rest.substr(start, end - start) == "..")
            return path;
        start = end + 1;
    }
    return ResolveOnDrive(windir, rest);
}

std::string CurrentDirectory() {
    std::vector<char> buf(4096);
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE)
            return "/";
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

// The root of the drive that holds the current directory (the deepest one,
// when one drive's folder lies inside another's), or "" when none does.
std::string CurrentDriveRoot() {
    std::string cwd = CurrentDirectory();
    std::string best;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string root = GetDriveRoot(letter).str();
        bool bHolds =
            !root.empty() && (root == "/" || cwd == root || cwd.rfind(root + "/", 0) == 0);
        if (bHolds && root.size() > best.size())
            best = root;
    }
    return best;
}

} // namespace

std::vector<CString> FindNamesNoCase(const char* pszDir, const char* pszName) {
    std::vector<CString> names;
    DIR* d = ::opendir(pszDir);
    if (!d)
        return names;
    while (dirent* entry = ::readdir(d))
        if (CString(entry->d_name).CompareNoCase(pszName) == 0)
            names.emplace_back(entry->d_name);
    ::closedir(d);
    std::sort(names.begin(), names.end(), [&](const CString& a, const CString& b) {
        bool bExactA = a == pszName, bExactB = b == pszName;
        return bExactA != bExactB ? bExactA : a.str() < b.str();
    });
    return names;
}

CString GetDriveRoot(char chDrive) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(chDrive)));
    if (letter < 'A' || letter > 'Z')
        return CString();
    std::string variable = std::string("VELLUM_DRIVE_") + letter;
    const char* root = std::getenv(variable.c_str());
    if ((!root || !*root) && letter == 'C')
        root = std::getenv("HOME");
    if (!root || !*root)
        return CString();
    std::string path = root;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return CString(path);
}

CString ResolveDosPath(const char* pszPath) {
    std::string_view path(pszPath ? pszPath : "");
    // A DOS path from the root without a drive letter is on the current
    // drive. A path written with "/" is a host path, and so is a DOS root
    // when the current directory lies on no drive.
    if (!path.empty() && path[0] == '\\') {
        std::string root = CurrentDriveRoot();
        if (!root.empty())
            return CString(ResolveOnDrive(root, WithSlashes(path)));
    }
    // A host path, as a file dialog gives it, names just that file: a new
    // name there is never taken for an old file whose name differs in case.
    if (!HasDriveLetter(path))
        return CString(IsDosForm(path) ? ResolveInWindowsDirectory(WithSlashes(path))
                                       : WithSlashes(path));
    CString root = GetDriveRoot(path[0]);
    // A drive that is not mapped keeps the name as typed, so that opening it
    // fails with "file not found" rather than reaching some other file.
    if (root.IsEmpty())
        return CString(path);
    return CString(ResolveOnDrive(root.str(), WithSlashes(path.substr(2))));
}

CString AfxFullPath(const char* pszPath) {
    std::string_view given(pszPath ? pszPath : "");
    if (HasDriveLetter(given) && GetDriveRoot(given[0]).IsEmpty())
        return CString(given);
    std::string path = ResolveDosPath(pszPath).str();
    if (path.empty() || path[0] != '/')
        path = CurrentDirectory() + "/" + path;
    std::string result;
    for (const std::string& part : FoldComponents(path))
        result += "/" + part;
    if (result.empty())
        return CString("/");
    return CString(IsDosForm(given) ? ResolveInWindowsDirectory(result) : result);
}
