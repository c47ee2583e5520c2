#pragma once
// DOS forms of paths on the host. A backslash is a separator; a drive letter
// maps through the drive table (C: is VELLUM_DRIVE_C, else the home
// directory). Names under a mapped drive, and those of a DOS path (one with
// a backslash) in the Windows directory, are resolved without regard to case
// against what exists on disk.

#include "platform/system/CString.h"

#include <vector>

// The host path for a DOS or host path. Relative paths stay relative to the
// current directory; a path that begins with a backslash and has no drive
// letter is on the drive that holds the current directory (on the host's
// root when no drive does). The last component need not exist: a name that
// matches nothing on disk is kept as given.
CString ResolveDosPath(const char* pszPath);

// The full path of a name, as the old system's full-path rule made it: a
// relative name is taken from the current directory; "." and ".." are folded.
CString AfxFullPath(const char* pszPath);

// The host directory of a drive letter, or "" when the letter is not mapped.
CString GetDriveRoot(char chDrive);

// The names of the directory's entries that match the name without regard to
// case, of whatever kind: the exact name first when it is there, then the
// others in sorted order. The one lookup behind every DOS name on the host.
std::vector<CString> FindNamesNoCase(const char* pszDir, const char* pszName);
