#pragma once
// The framework's file error causes, with the system error behind them.

#include "platform/system/CString.h"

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
