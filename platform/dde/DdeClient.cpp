/*
 * Runs one command in another running program: the application and topic names are looked up to
 * give a socket path, the encoded request goes out over that socket, and a single byte comes back
 * as the answer. Connecting, sending and receiving share one deadline, so a slow connection leaves
 * less time for the answer.
 */
#include "platform/dde/DdeClient.h"

#include "platform/dde/DdeEndpoint.h"
#include "platform/dde/DdeRequest.h"
#include "platform/socket/LocalSocket.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// The owner may still be starting: its socket appears once it listens.
bool ConnectBefore(CLocalSocket& socket, const std::string& strPath,
                   CLocalSocket::Deadline deadline) {
    for (;;) {
        if (socket.Connect(strPath, deadline))
            return true;
        // Tested only after a failed attempt, so a deadline already past still gets one try. A
        // failure 10 ms before the deadline still sleeps 50 ms and tries once more.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace

BOOL AfxDdeExecute(LPCSTR lpszApplication, LPCSTR lpszTopic, LPCSTR lpszCommand, int nTimeout,
                   CString* pError) {
    CString strError;
    DdeEndpoint endpoint;
    if (!AfxDdeFindEndpoint(lpszApplication, lpszTopic, &endpoint, &strError)) {
        if (pError)
            *pError = strError;
        return FALSE;
    }
    const CLocalSocket::Deadline deadline = CLocalSocket::DeadlineIn(nTimeout);
    CLocalSocket socket;
    char chAnswer = 0;
    // Each step runs only if the one before it succeeded, and each failure sets a text, so
    // strError stays empty only when kAck arrived.
    if (!ConnectBefore(socket, endpoint.strSocket.str(), deadline))
        strError = "no running copy answers";
    else if (!socket.SendAll(DdeRequest{lpszTopic, lpszCommand}.Encode(), deadline) ||
             socket.Receive(&chAnswer, 1, deadline) != 1)
        strError = socket.GetError() != 0 ? std::strerror(socket.GetError())
                                          : "the running copy ended the conversation";
    else if (chAnswer != DdeRequest::kAck)
        strError = "the request was refused";
    if (strError.IsEmpty())
        return TRUE;
    // The caller's string is written only on failure; success leaves it as it was.
    if (pError)
        *pError = strError;
    return FALSE;
}
