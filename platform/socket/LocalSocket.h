#pragma once
// The client end of a local stream socket (AF_UNIX): connect, send and
// receive, each bounded by a deadline. It needs no event loop, so a program
// can use it before it sets up anything else.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

class CLocalSocket {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    CLocalSocket() = default;
    ~CLocalSocket();
    CLocalSocket(const CLocalSocket&) = delete;
    CLocalSocket& operator=(const CLocalSocket&) = delete;

    // One attempt to connect to the socket file at strPath; false when
    // nobody listens there (or the path does not fit an address).
    bool Connect(const std::string& strPath, Deadline deadline);
    // Sends all the bytes; false when the peer is gone or the time is up.
    bool SendAll(std::string_view bytes, Deadline deadline);
    // Receives what has arrived, at least one byte, into the buffer; 0 at
    // the peer's end of the stream, -1 on an error or when the time is up.
    int Receive(char* pBuffer, std::size_t nSize, Deadline deadline);
    void Close();
    bool IsConnected() const { return m_fd >= 0; }
    // The errno of the last failure.
    int GetError() const { return m_nError; }

    static Deadline DeadlineIn(int nMilliseconds);

private:
    bool WaitFor(short nEvents, Deadline deadline);

    int m_fd = -1;
    int m_nError = 0;
};
