#pragma once
// Text that would be lost when the session ends the program: each modified
// document is written to a recovery file in the Windows directory, listed in
// an index beside it (the module name with ".RCV"), and the next start
// offers to restore each one. A restored document names its old file and
// counts as modified, so nothing is written over that file until the user
// saves; a declined one is removed.

#include "platform/system/CString.h"

class CWinApp;

class CRecoveryFiles {
public:
    explicit CRecoveryFiles(CWinApp* pApp);

    // Writes every modified document; the number written.
    int SaveModifiedDocuments();
    // Asks about each kept document in turn and removes its files.
    void OfferToRestore();

private:
    CString IndexFile() const;
    CString BodyFile(int nEntry) const;
    BOOL Restore(int nEntry, const CString& strSection);

    CWinApp* m_pApp;
};
