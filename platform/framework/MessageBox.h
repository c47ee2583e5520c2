#pragma once
// The platform's modal message box (on Qt), used by CWinApp::DoMessageBox.
// With a dialog script active it takes the script's answer instead.

#include "platform/framework/WinUser.h"

int AfxShowMessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
