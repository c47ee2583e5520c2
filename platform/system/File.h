#pragma once
// Files with the framework's error causes.

#include "platform/system/CString.h"

#include <cstddef>

class CFileException {
public:
    enum Cause {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    CFileException(int cause = none, int osError = 0, const char* pszFileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(pszFileName) {}

    // The cause for a C library errno value.
    static int OsErrorToException(int osError);

    int m_cause;
    int m_lOsError;
    CString m_strFileName;
};

class CFile {
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens a DOS or host path; on failure fills pError (when given) and returns FALSE.
    BOOL Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // Read and Write throw CFileException* (allocated with new) on failure.
    UINT Read(void* pBuffer, UINT nCount);
    void Write(const void* pBuffer, UINT nCount);
    DWORD GetLength() const;
    void Flush();
    void Close();
    void Abort();
    CString GetFilePath() const { return m_strFileName; }

    static void Remove(const char* pszFileName); // throws CFileException*
    static BOOL Exists(const char* pszFileName);

protected:
    int m_fd = -1;
    CString m_strFileName;
};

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
    void Commit();                                // flushes, syncs, renames; throws CFileException*
    void Abort();

private:
    int m_fd = -1;
    CString m_strTarget;
    CString m_strTemp;
};
