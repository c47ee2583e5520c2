#pragma once
// Whole reads and writes on an open file descriptor, each returning 0 or
// the errno value of the failure.

#include <cstddef>
#include <string>

// Writes all the bytes, resuming after interruptions and partial writes.
int WriteAll(int fd, const char* pBytes, std::size_t nCount);
// Reads into the buffer until it is full or the file ends, resuming after
// interruptions and short reads; *pnRead tells how much arrived.
int ReadUpTo(int fd, char* pBytes, std::size_t nCount, std::size_t* pnRead);
// Reads the file from its start to its end.
int ReadAllFromStart(int fd, std::string* pText);
// Makes the file hold exactly these bytes, on the disk: written from the
// start, cut to their length and synced.
int RewriteInPlace(int fd, const std::string& bytes);
