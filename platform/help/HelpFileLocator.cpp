#include "platform/help/HelpFileLocator.h"

#include "platform/system/DosPath.h"
#include "platform/system/WindowsDirectory.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> PathDirectories() {
    std::vector<std::string> directories;
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    // An empty entry would mean the current directory, which is no place the
    // program chose; it is skipped.
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find(':', start), rest.size());
        if (end > start)
            directories.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return directories;
}

// An installed program's data: bin/app beside share/app/app.hlp, the folder
// named after the help file in lower case.
std::string SharedDataDirectory(const std::string& programDir, const std::string& name) {
    std::string stem = name.substr(0, name.rfind('.'));
    for (char& ch : stem)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return (std::filesystem::path(programDir) / ".." / "share" / stem).lexically_normal().string();
}

} // namespace

bool HelpFileLocator::HasDirectory(const std::string& name) {
    return name.find_first_of("/\\:") != std::string::npos;
}

std::string HelpFileLocator::Find(const std::string& name, const std::string& requesterDir) {
    if (name.empty() || name == "." || name == "..")
        return {};
    if (HasDirectory(name)) {
        const std::string path = ResolveDosPath(name.c_str()).str();
        return IsRegularFile(path) ? path : std::string();
    }
    std::vector<std::string> directories;
    if (!requesterDir.empty()) {
        directories.push_back(requesterDir);
        directories.push_back(SharedDataDirectory(requesterDir, name));
    }
    directories.push_back(GetWindowsDirectory().str());
    directories.push_back(GetSystemDirectory().str());
    for (std::string& directory : PathDirectories())
        directories.push_back(std::move(directory));
    for (const std::string& directory : directories) {
        std::string path = FindInDirectory(directory, name);
        if (!path.empty())
            return path;
    }
    return {};
}

// The regular file of that name in the directory: the exact name first, else
// the first one in sorted order that differs only in case.
std::string HelpFileLocator::FindInDirectory(const std::string& directory,
                                             const std::string& name) {
    const std::string exact = directory + "/" + name;
    if (IsRegularFile(exact))
        return exact;
    for (const CString& found : FindNamesNoCase(directory.c_str(), name.c_str()))
        if (IsRegularFile(directory + "/" + found.str()))
            return directory + "/" + found.str();
    return {};
}
