#pragma once
// Private profile files (initialization files of sections and key=value
// lines). A file named without a directory lives in the Windows directory.
// Section and key names match without regard to case; writing keeps
// comments, blank lines and the order of everything else, and replaces the
// file atomically.

#include "platform/system/WinTypes.h"

// The integer value of the key, or nDefault when the key is absent.
// A value that is not a number reads as 0, as on the old system.
UINT GetPrivateProfileInt(LPCSTR pszSection, LPCSTR pszKey, int nDefault, LPCSTR pszFile);

// Copies the value (or the default, or "" for a null default) into the buffer,
// at most nSize - 1 bytes and a terminating NUL; returns the bytes copied.
int GetPrivateProfileString(LPCSTR pszSection, LPCSTR pszKey, LPCSTR pszDefault, LPSTR pszBuffer,
                            int nSize, LPCSTR pszFile);

// Writes the key; a null value removes the key, a null key removes the section.
BOOL WritePrivateProfileString(LPCSTR pszSection, LPCSTR pszKey, LPCSTR pszValue, LPCSTR pszFile);
