#pragma once
// Saving a file so that a failure or a kill never leaves it half written.

#include "platform/system/FileException.h"
#include "platform/system/FileIdentity.h"

#include <cstddef>
#include <string>

// The new contents of a file, which take its place only at Commit.
//
// The name is opened as the kernel opens it, links followed only where the
// kernel follows them. Usually the bytes go to a new file in the same
// folder, unnamed until the rename that puts it in place of the old one
// (given a name only for that moment, and only where the file system has
// no unnamed files a name from the start), with the old file's permissions,
// owner and group: the file is the old one or the whole new one. Where
// that cannot be (the file has other hard links, its owner or group could
// not be given to a new file, or the folder takes no new file), the file is
// rewritten in place instead, with a copy of its old contents kept until
// the new ones are on the disk and put back if writing them fails. Either
// way, what a kill leaves behind is noted for the next start.
class CReplaceFile {
public:
    CReplaceFile() = default;
    ~CReplaceFile(); // without Commit, the file stays as it was
    CReplaceFile(const CReplaceFile&) = delete;
    CReplaceFile& operator=(const CReplaceFile&) = delete;

    BOOL Open(const char* pszFileName, CFileException* pError = nullptr);
    // The file the name led to at Open (unknown when there was none), and
    // after Commit the file that holds the new contents.
    CFileIdentity GetIdentity() const { return m_identity; }
    // TRUE when Commit rewrites the file in place rather than replacing it.
    BOOL IsInPlace() const { return m_bInPlace; }
    void Write(const void* pBuffer, std::size_t nCount); // throws CFileException*
    void Commit();                                       // throws CFileException*
    void Abort();

private:
    int OpenExisting(const std::string& host, int fd);
    int OpenNew(const std::string& host);
    int CreateTemporary(mode_t mode, const struct stat* pOld);
    int CreateNamedTemporary();
    void CommitByRename();
    void CommitInPlace();
    [[noreturn]] void Fail(int osError);

    CString m_strFileName; // as the caller named it, for the error
    std::string m_strDir;  // the folder that holds the file, as the kernel names it
    std::string m_strName; // the file's name in it
    int m_fdDir = -1;
    int m_fdTarget = -1;   // the existing file
    int m_fd = -1;         // the new file
    std::string m_strTemp; // the new file's name in the folder, while it has one
    std::string m_strNote; // the note of a temporary name
    CFileIdentity m_identity;
    BOOL m_bInPlace = FALSE;
    std::string m_strInPlace; // the new contents, while they wait for Commit
};
