#pragma once
// The file an installation writes in place of its destination. The expanded
// bytes go to a temporary file in the destination's directory, which is
// renamed over the destination only when the expansion completed. So a
// missing, damaged or half-copied source never truncates or removes a file
// that was installed before, and a kill during the copy leaves a temporary
// file that the installer's next start removes.

#include "platform/system/CString.h"

#include <string>

class CInstallTarget {
public:
    // The destination may be a DOS form or a host path.
    explicit CInstallTarget(LPCSTR lpszDestination);
    ~CInstallTarget(); // without Commit, the temporary file is removed
    CInstallTarget(const CInstallTarget&) = delete;
    CInstallTarget& operator=(const CInstallTarget&) = delete;

    // Creates the temporary file; FALSE when the directory does not take it.
    BOOL Create();
    // The temporary file's path, for the expansion to write to.
    const CString& GetTempPath() const { return m_strTemp; }
    // Puts the whole file in place of the destination. The installed file is
    // executable when the file it came from is. FALSE when it cannot be.
    BOOL Commit(LPCSTR lpszSourcePath);

private:
    void Discard();

    CString m_strDestination; // host path
    CString m_strTemp;        // host path, empty when there is none
    std::string m_strNote;    // the note that lets the next start remove it
};
