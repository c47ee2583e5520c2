#pragma once
// The installation's own state and steps: the directory the user accepted,
// and the installing of one file of the file table.

#include "platform/system/CString.h"

// The installation directory as accepted in the path dialog; empty until then.
extern CString g_strInstallDir;

// The destination of an installed file: the directory exactly as entered,
// a backslash, and the installed name. Nothing is normalised.
CString InstallPath(LPCSTR lpszDir, LPCSTR lpszInstalledName);

// Expands the compressed file (a bare name, looked for as the platform looks
// for files) into the directory under its installed name, replacing a file
// installed before. Returns 0, or the id of the string that says why the
// file was not installed: it cannot be found, it is damaged, or it cannot be
// written there. A file installed before then stays as it was. A name whose
// last character is "_" marks a compressed file: one that is not a valid
// compressed file is damaged, never copied as it is.
UINT InstallFile(LPCSTR lpszCompressedName, LPCSTR lpszInstalledName, LPCSTR lpszDir);

// Installs the pair of the file table whose compressed name has that string
// id. A file that is not installed adds a line to *pstrFailures naming its
// destination and why.
void InstallPair(UINT nIDCompressedName, LPCSTR lpszDir, CString* pstrFailures);

// Creates one directory (never its parents); FALSE when it cannot be made,
// which is also the answer for a directory that exists already.
BOOL MakeOneDirectory(LPCSTR lpszDir);
