#include "platform/dde/ShellOpen.h"

#include <QtGlobal>

#include <memory>

namespace {

std::unique_ptr<CDdeServer>& Server() {
    static std::unique_ptr<CDdeServer> pServer;
    return pServer;
}

CDdeServer& ServerFor(LPCSTR lpszApplication, LPCSTR lpszTopic) {
    if (!Server())
        Server() = std::make_unique<CDdeServer>(lpszApplication, lpszTopic);
    return *Server();
}

} // namespace

CDdeLock::Result AfxDdeClaimShellOpen(LPCSTR lpszApplication, LPCSTR lpszTopic) {
    return ServerFor(lpszApplication, lpszTopic).Claim();
}

// The program runs without the channel when it cannot have it; the reason
// goes to the program's error output for whoever wonders why.
void AfxDdeEnableShellOpen(LPCSTR lpszApplication, LPCSTR lpszTopic, CDdeServer::Handler handler) {
    CString strError;
    if (!ServerFor(lpszApplication, lpszTopic).Listen(std::move(handler), &strError) &&
        !strError.IsEmpty())
        qWarning("The execute channel is not available: %s", strError.c_str());
}

void AfxDdeDisableShellOpen() {
    Server().reset();
}

CDdeServer* AfxDdeGetShellOpenServer() {
    CDdeServer* pServer = Server().get();
    return pServer && pServer->IsListening() ? pServer : nullptr;
}
