#pragma once
// The program's side of the shell's execute conversation: the one channel
// a copy of the program answers, and the claim on it that tells a first copy
// from a second.

#include "platform/dde/DdeLock.h"
#include "platform/dde/DdeServer.h"

// Makes this copy the owner of the channel of (application, topic) before
// its start-up; heldByOther means another copy runs and owns it.
CDdeLock::Result AfxDdeClaimShellOpen(LPCSTR lpszApplication, LPCSTR lpszTopic);

// Answers execute requests on (application, topic) from now on, handing each
// command to the handler. A copy that cannot have the channel (another copy
// owns it, or the runtime directory is unfit) goes on without one.
void AfxDdeEnableShellOpen(LPCSTR lpszApplication, LPCSTR lpszTopic, CDdeServer::Handler handler);

// Stops answering, removes the socket and gives the channel up.
void AfxDdeDisableShellOpen();

// The channel this copy answers, or nullptr.
CDdeServer* AfxDdeGetShellOpenServer();
