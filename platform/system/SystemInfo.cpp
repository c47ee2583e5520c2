#include "platform/system/SystemInfo.h"

#include "platform/system/DosPath.h"

#include <cstdio>
#include <string>
#include <sys/statvfs.h>

std::uint64_t GetFreeMemory() {
    std::FILE* meminfo = std::fopen("/proc/meminfo", "r");
    if (!meminfo)
        return 0;
    char line[256];
    unsigned long long kilobytes = 0;
    while (std::fgets(line, sizeof line, meminfo)) {
        if (std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1)
            break;
    }
    std::fclose(meminfo);
    return std::uint64_t{kilobytes} * 1024;
}

std::uint64_t GetFreeDiskSpace(const char* pszPath) {
    // A path that does not exist yet is measured on the nearest directory
    // above it that does, which is the disk it would be created on.
    std::string path = ResolveDosPath(pszPath).str();
    if (path.empty())
        path = ".";
    struct statvfs st;
    while (::statvfs(path.c_str(), &st) != 0) {
        if (path == "." || path == "/")
            return 0;
        auto slash = path.find_last_of('/');
        if (slash == std::string::npos)
            path = ".";
        else
            path.erase(slash == 0 ? 1 : slash);
    }
    return std::uint64_t{st.f_bavail} * st.f_frsize;
}
