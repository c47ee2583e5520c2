#pragma once
// Where the execute channel of an application lives: a directory of the
// application's own under the user's runtime directory, private to the user,
// holding the channel's socket and the lock file that says who owns it.

#include "platform/system/CString.h"

struct DdeEndpoint {
    CString strDirectory;
    CString strSocket;
    CString strLock;
};

// Finds (and makes, mode 0700) the directory and names the socket and lock
// of the application and topic. The directory is refused, with the reason
// in *pError, when it is a link, not a directory, not the user's own, or
// open to others. Copies that use different Windows directories are
// different installations and get different channels.
BOOL AfxDdeFindEndpoint(LPCSTR lpszApplication, LPCSTR lpszTopic, DdeEndpoint* pEndpoint,
                        CString* pError = nullptr);
