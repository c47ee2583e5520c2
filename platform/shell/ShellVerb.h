#pragma once
// A verb of a file's type (open, print) as the registration database holds
// it: the command line that starts the program and the execute command that
// a running copy carries out. Carrying it out is what the old shell did:
// the command goes to the running copy; when none runs, the program is
// started with the file and then gets the command.

#include "platform/system/CString.h"

#include <optional>

class CShellVerb {
public:
    // The verb of the type that the file's extension names, if registered.
    static std::optional<CShellVerb> Find(const CString& strFile, LPCSTR lpszVerb);

    // TRUE once the verb was done: the command acknowledged by a copy of
    // the program (started for it when none ran), or, for a verb without
    // one, the program started. lpszProgram, when given, is started with
    // the file when the verb is not registered yet: its start-up registers
    // it. The reason of a failure goes to *pError.
    static BOOL Run(const CString& strFile, LPCSTR lpszVerb, LPCSTR lpszProgram, CString* pError);

    CString m_strCommand; // "PROGRAM %1"
    CString m_strDdeExec; // "[print(\"%1\")]", or empty

private:
    // The program's module name, the channel's application name.
    CString GetApplication() const;
    BOOL StartProgram(const CString& strFile) const;
    BOOL Execute(const CString& strFile, int nTimeout, CString* pError) const;
};
