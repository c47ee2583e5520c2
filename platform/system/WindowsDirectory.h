#pragma once
// The Windows directory (VELLUM_WINDIR, else $XDG_CONFIG_HOME/vellum, else
// ~/.config/vellum) and its SYSTEM subfolder, as host paths without a trailing
// separator. They are created on first use.

#include "platform/system/CString.h"

CString GetWindowsDirectory();
CString GetSystemDirectory();

// The Windows directory's path as the environment gives it, without
// creating the directory.
CString GetWindowsDirectoryPath();
