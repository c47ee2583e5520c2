#pragma once
// A private X server (Xvfb) for the tests that need a real display. Every
// wait is bounded, the server listens only on its own abstract socket (whose
// name no other server can take or remove), the connection is checked to
// reach this server and no other, and the server ends with the test program
// whatever happens to it: on destruction, on the watchdog, or by the kernel
// when the program dies.

#include <chrono>
#include <string>
#include <sys/types.h>

class PrivateXServer {
public:
    // Starts Xvfb with one screen of that geometry ("1024x768x24"); tries
    // again when the display number it chose was lost to another server.
    explicit PrivateXServer(const std::string& screen);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool IsStarted() const { return m_pid > 0; }
    // ":N", for DISPLAY.
    const std::string& Display() const { return m_display; }
    // Why the server could not be started.
    const std::string& Error() const { return m_error; }

    // Whether the peer at the end of that connected socket is this server.
    bool IsServerOf(int fdConnection) const;

    // Ends the program with status 1, after ending the server, when it has
    // not ended by itself within that time: a test that hangs on the display
    // fails within its limit instead of holding the run.
    void ArmWatchdog(std::chrono::seconds limit) const;

    // Ends the server (at once; it holds nothing worth a graceful end).
    void Stop();

private:
    bool StartOnce(const std::string& screen);
    bool Answers() const;

    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
};
