#pragma once
// The full path of the running program file.

#include "platform/system/WinTypes.h"

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

// Copies the program file's full path into the buffer, at most nSize - 1
// bytes and a NUL, and returns the bytes copied (0 on failure). There is one
// module, so the instance handle is not looked at.
int GetModuleFileName(HINSTANCE hInstance, LPSTR lpszFileName, int nSize);
