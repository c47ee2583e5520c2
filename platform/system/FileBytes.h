#pragma once
// Whole reads and writes on an open file descriptor, each returning 0 or
// the errno value of the failure.

#include <cstddef>
#include <string>

// Writes all the bytes, resuming after interruptions and partial writes.
int WriteAll(int fd, const char* pBytes, std::size_t nCount);
// Reads the file from its start to its end.
int ReadAllFromStart(int fd, std::string* pText);
// Makes the file hold exactly these bytes, on the disk: written from the
// start, cut to their length and synced.
int RewriteInPlace(int fd, const std::string& bytes);
