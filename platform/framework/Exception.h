#pragma once
// The framework's exceptions, thrown as pointers as they always were. File
// errors are CFileException (platform/system/File.h).

#include "platform/system/CString.h"

class CException {
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
};

// An error the user has already been told about: it stops the operation
// without a further message.
class CUserException : public CException {};

class CArchiveException : public CException {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, LPCSTR lpszFileName = nullptr)
        : m_cause(cause), m_strFileName(lpszFileName) {}
    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowArchiveException(int cause, LPCSTR lpszFileName = nullptr);
