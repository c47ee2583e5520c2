#pragma once
// The lock that makes one copy of a program the owner of its execute
// channel. It is an advisory lock on a file beside the socket: the system
// drops it when its holder ends, even by a crash, so a socket left behind
// by a dead copy can be told from the socket of a live one.

#include "platform/system/CString.h"

class CDdeLock {
public:
    enum Result { claimed, heldByOther, failed };

    CDdeLock() = default;
    ~CDdeLock();
    CDdeLock(const CDdeLock&) = delete;
    CDdeLock& operator=(const CDdeLock&) = delete;

    Result Claim(const CString& strLockFile);
    // Removes the lock file and lets the lock go.
    void Release();
    BOOL IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    CString m_strLockFile;
};
