#pragma once
// Runs a check in a child process that is either unprivileged (so that file
// permissions apply even when the tests run as root) or has a tiny disk of
// its own (so that a full disk can be met for real). The check returns 0 on
// success or a code that names the step that failed. An unprivileged check
// makes its own files: it cannot enter the test's directory.

#include <functional>

constexpr int kChildSkipped = 77;

// The check's code, or kChildSkipped when the child could not be set up.
int RunUnprivileged(const std::function<int()>& check);
// The check runs where /proc shows nothing (an empty file system over it).
int RunWithoutProc(const std::function<int()>& check);
// The check runs with pszMountPoint (a directory that must exist) holding a
// fresh 16 KiB file system.
int RunOnTinyDisk(const char* pszMountPoint, const std::function<int()>& check);
