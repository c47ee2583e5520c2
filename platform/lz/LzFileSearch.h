#pragma once
// Where a file opened for reading by a bare name is looked for: the current
// directory, the Windows directory, the system directory, the directory of
// the running program, then each directory on the PATH. In each directory the
// exact name is preferred, and a name that differs only in case is accepted,
// as DOS names are. A name with a directory or a drive is taken as it is.

#include "platform/system/CString.h"

#include <vector>

// The directories searched for a bare name, in order.
std::vector<CString> LzSearchDirectories();

// True when the name has no directory and no drive.
bool LzIsBareName(const char* pszName);

// The host path of the first regular file found for the name, or "" when
// there is none.
CString LzSearchFile(const char* pszName);
