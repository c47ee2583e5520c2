#pragma once
// Saving a file so that a failure never leaves it half written.

#include "platform/system/FileException.h"

#include <cstddef>

// A file written beside its target and renamed over it only by Commit, so
// that the target is either the old file or the whole new one. Writes go
// through a symbolic link to its target and keep the target's permissions.
class CReplaceFile {
public:
    CReplaceFile() = default;
    ~CReplaceFile(); // without Commit, the temporary file is removed
    CReplaceFile(const CReplaceFile&) = delete;
    CReplaceFile& operator=(const CReplaceFile&) = delete;

    BOOL Open(const char* pszFileName, CFileException* pError = nullptr);
    void Write(const void* pBuffer, std::size_t nCount); // throws CFileException*
    void Commit(); // flushes, syncs, renames; throws CFileException*
    void Abort();

private:
    [[noreturn]] void Fail(int osError);

    int m_fd = -1;
    CString m_strFileName; // as the caller named it, for the error
    CString m_strTarget;
    CString m_strTemp;
};
