#pragma once
// Files with the framework's error causes. A failure is reported as a
// CFileException; Read, Write and the other operations after Open throw it
// as a pointer allocated with new, as the framework did.

#include "platform/system/FileException.h"
#include "platform/system/FileIdentity.h"
#include "platform/system/ReplaceFile.h"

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
    // The file that Open found, so that a later save can tell whether the
    // name still leads to it.
    CFileIdentity GetIdentity() const { return m_identity; }

    static void Remove(const char* pszFileName); // throws CFileException*
    static BOOL Exists(const char* pszFileName);

protected:
    int m_fd = -1;
    CString m_strFileName;
    CFileIdentity m_identity;
};
