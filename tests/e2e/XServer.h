#pragma once
// A private X server for one test, ended with the object whatever happened
// to the test. Keys and window queries go through xdotool on that display,
// each call bounded.

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class PrivateXServer;

class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // FALSE when no server could be started (no Xvfb on the machine).
    bool Start();
    const std::string& Display() const { return m_display; }

    // Runs xdotool with the arguments on this display; its output, or
    // nothing when it failed or took longer than a few seconds.
    std::string XDoTool(const std::vector<std::string>& args) const;
    // The first visible window of the process, waiting for it to be mapped;
    // empty when none appeared in time.
    std::string WaitForWindowOf(pid_t pid) const;
    // Waits until the process shows at least nCount windows (a dialog or a
    // message box over its main window); FALSE when it never did.
    bool WaitForWindowsOf(pid_t pid, size_t nCount) const;
    // The process's visible windows now.
    std::vector<std::string> WindowsOf(pid_t pid) const;
    // Waits until the window's title holds the text; FALSE when it never did.
    bool WaitForTitle(const std::string& window, const std::string& text) const;
    // The colour (0xRRGGBB) of a pixel of the window as it shows now, from
    // a picture of it; -1 when there is none.
    long PixelOf(const std::string& window, int x, int y) const;
    // Waits until the pixel has the colour; FALSE when it never had.
    bool WaitForPixel(const std::string& window, int x, int y, long color) const;
    // The window's title now.
    std::string TitleOf(const std::string& window) const;

private:
    std::unique_ptr<PrivateXServer> m_server;
    std::string m_display;
};
