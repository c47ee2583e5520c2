#pragma once
// Free memory and free disk space, in bytes. Both are 64-bit: today's
// amounts overflow the 32-bit values the old system reported.

#include <cstdint>

// The memory available to programs (MemAvailable of /proc/meminfo); 0 when
// it cannot be read.
std::uint64_t GetFreeMemory();

// The space free to the user on the disk that holds the path (a file or
// directory, DOS or host form); 0 when the path cannot be examined.
std::uint64_t GetFreeDiskSpace(const char* pszPath);
