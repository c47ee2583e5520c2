#pragma once
// Reading the small text files that hold settings (profile files, the
// registration database). They are read before any window exists, so a
// name that leads to a pipe or a device must neither block the start nor
// feed it without end: only a regular file is read, and only up to a bound.

#include <cstddef>
#include <string>

// The largest settings file that is read; a larger one is refused whole,
// since keeping part of it would lose the rest at the next write.
constexpr std::size_t kMaxSettingsFileSize = 1024 * 1024;

// Reads the whole file into *pText. Returns 0, or the errno value of the
// failure: ENOENT for a missing file, EINVAL for a name that is not a
// regular file, EFBIG for a file longer than the bound.
int ReadSettingsFile(const std::string& path, std::string* pText);
