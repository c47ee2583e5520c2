#pragma once
// The registration database: keys under HKEY_CLASSES_ROOT, each with a
// default text value. It is kept as a text file, REG.DAT in the Windows
// directory, one key a line in the form "HKEY_CLASSES_ROOT\key = value",
// and every write that changes a value replaces the whole file atomically. Key names match
// without regard to case and keep the spelling they were first written in.

#include "platform/system/CString.h"

using HKEY = DWORD;
constexpr HKEY HKEY_CLASSES_ROOT = 1;

constexpr DWORD REG_SZ = 1;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_BADDB = 1;
constexpr LONG ERROR_BADKEY = 2;
constexpr LONG ERROR_CANTOPEN = 3;
constexpr LONG ERROR_CANTREAD = 4;
constexpr LONG ERROR_CANTWRITE = 5;
constexpr LONG ERROR_OUTOFMEMORY = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 7;
constexpr LONG ERROR_ACCESS_DENIED = 8;

// Sets the default value of the key (creating it) to the cbData bytes of
// lpszData (up to a NUL). Only HKEY_CLASSES_ROOT and REG_SZ are known.
// A key or value with a line break in it is refused, because it would
// change the meaning of the file.
LONG RegSetValue(HKEY hKey, LPCSTR lpszSubKey, DWORD dwType, LPCSTR lpszData, DWORD cbData);

// Copies the key's default value into the buffer, at most *lpcb - 1 bytes
// and a NUL, and sets *lpcb to the bytes copied with the NUL. A key that
// exists only as the parent of others has the empty value; a key that does
// not exist gives ERROR_BADKEY.
LONG RegQueryValue(HKEY hKey, LPCSTR lpszSubKey, LPSTR lpszValue, LONG* lpcb);

// While one of these exists, the database is read once and changed in
// memory, and the file is written once, when the last one ends, and only
// when a value changed: a start-up that registers many keys writes them in
// one go. A failure of that write is not reported to any caller.
class CRegistrationUpdate {
public:
    CRegistrationUpdate();
    ~CRegistrationUpdate();
    CRegistrationUpdate(const CRegistrationUpdate&) = delete;
    CRegistrationUpdate& operator=(const CRegistrationUpdate&) = delete;
};

// The host path of the database file.
CString AfxGetRegistrationDatabasePath();
