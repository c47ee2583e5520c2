#pragma once
// The local socket on which the running help viewer takes requests. It lives
// in a directory of the user's own (mode 0700) under $XDG_RUNTIME_DIR, or in
// /tmp when there is none; a lock file beside it tells which viewer owns it.

#include <string>

class HelpChannel {
public:
    // The directory, created when missing; "" when no safe one can be had
    // (not a directory of ours, or open to others).
    static std::string Directory();
    static std::string SocketPath();
    static std::string LockPath();

    // Sends one request line to the running viewer and reads its one-line
    // reply. False when no viewer answers within the times given.
    static bool Transact(const std::string& line, std::string& reply, int nConnectMs, int nReplyMs);
    // True when a viewer accepts connections now.
    static bool IsAnswering(int nConnectMs);
};
