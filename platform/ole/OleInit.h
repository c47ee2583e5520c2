#pragma once
// Start of the embedding layer, and who controls the program.

#include "platform/system/WinTypes.h"

// Starts the embedding layer; TRUE when it can be used.
BOOL AfxOleInit();
// TRUE when AfxOleInit found the OLE user-interface library in the system directory.
BOOL AfxOleUILoaded();
// FALSE when the program was started by a container and the user has not taken control.
void AfxOleSetUserCtrl(BOOL bUserCtrl);
BOOL AfxOleGetUserCtrl();
