#include "platform/dde/ShellOpen.h"

namespace {
CString& ShellOpenApplication() {
    static CString str;
    return str;
}
std::vector<ShellRegistration>& Registrations() {
    static std::vector<ShellRegistration> list;
    return list;
}
} // namespace

// The execute channel itself comes later; this remembers who it answers to.
void AfxDdeEnableShellOpen(LPCSTR lpszApplication, LPCSTR lpszTopic) {
    ShellOpenApplication() = CString(lpszApplication) + "|" + lpszTopic;
}

CString AfxDdeGetShellOpenApplication() {
    return ShellOpenApplication();
}

// The registration database comes later; the verbs asked for are recorded in order.
void AfxRecordShellRegistration(LPCSTR lpszVerb, LPCSTR lpszFileTypeId) {
    Registrations().push_back({lpszVerb, lpszFileTypeId});
}

const std::vector<ShellRegistration>& AfxGetShellRegistrations() {
    return Registrations();
}
