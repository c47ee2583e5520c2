#pragma once
// The client side of the execute channel: one command sent to the copy of
// the program that owns the channel of (application, topic).

#include "platform/system/CString.h"

// Sends the command and waits for its acknowledgement. A channel whose
// owner is still starting is tried again until nTimeout milliseconds have
// passed. TRUE when the command was acknowledged positively; that says
// nothing about whether it succeeded.
BOOL AfxDdeExecute(LPCSTR lpszApplication, LPCSTR lpszTopic, LPCSTR lpszCommand,
                   int nTimeout = 10000, CString* pError = nullptr);
