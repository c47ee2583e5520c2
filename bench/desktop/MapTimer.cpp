// Starts a program and prints how long it took, in milliseconds, until its
// first top-level window was mapped on the display; then ends the program.
//
//   map_timer PROGRAM [ARGS...]
//
// It watches the root window for the map, so it needs no window manager;
// without one, every top-level window is a child of the root.

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) {
        std::fprintf(stderr, "map_timer: no display\n");
        return 2;
    }
    XSelectInput(pDisplay, DefaultRootWindow(pDisplay), SubstructureNotifyMask);
    XSync(pDisplay, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    const int fdX = ConnectionNumber(pDisplay);
    bool bMapped = false;
    while (!bMapped) {
        while (!bMapped && XPending(pDisplay) > 0) {
            XEvent event;
            XNextEvent(pDisplay, &event);
            bMapped = event.type == MapNotify;
        }
        if (bMapped)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fdX, &fds);
        timeval timeout = {10, 0};
        if (::select(fdX + 1, &fds, nullptr, nullptr, &timeout) <= 0)
            break;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    XCloseDisplay(pDisplay);
    if (!bMapped) {
        std::fprintf(stderr, "map_timer: no window within 10 s\n");
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
    return 0;
}
