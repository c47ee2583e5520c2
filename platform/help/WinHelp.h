#pragma once
// The help program's call: asks the help viewer to show a help file's
// contents or one of its numbered topics, or tells it that the program no
// longer needs it. The viewer is started on the first request and then
// reused; the call returns TRUE when the request reached it.

#include "platform/framework/WinUser.h"
#include "platform/system/WinTypes.h"

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;

// lpszHelpFile may be null for HELP_QUIT. dwData is the context number of
// HELP_CONTEXT and is not used otherwise.
BOOL WinHelp(HWND hWndMain, LPCSTR lpszHelpFile, UINT uCommand, DWORD dwData);
