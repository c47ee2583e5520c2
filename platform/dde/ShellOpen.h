#pragma once
// The shell's side of a program: the execute conversation it answers and
// the verbs it registers. The conversation and the registration database come
// later; until then the requests are recorded so that their order can be seen.

#include "platform/system/CString.h"

#include <vector>

// The program answers execute requests on (application, topic) from now on.
void AfxDdeEnableShellOpen(LPCSTR lpszApplication, LPCSTR lpszTopic);
// The application and topic enabled, "" before.
CString AfxDdeGetShellOpenApplication();

// One registration request: the verb ("open", "print") and the type id.
struct ShellRegistration {
    CString strVerb;
    CString strFileTypeId;
};
void AfxRecordShellRegistration(LPCSTR lpszVerb, LPCSTR lpszFileTypeId);
const std::vector<ShellRegistration>& AfxGetShellRegistrations();
