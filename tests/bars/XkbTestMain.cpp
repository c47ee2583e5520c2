// The keyboard indicators against a real X server: a private Xvfb is
// started for the run, and Qt runs on it through its X11 platform.

#include "BarFrame.h"

#include "platform/gdi/BinaryResources.h"

#include <QApplication>

#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts Xvfb on a free display number, which it writes to the pipe once it
// takes connections; 0 when there is no Xvfb.
pid_t StartXvfb(std::string& display) {
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                 "800x600x24", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[16] = {};
    ssize_t n = pid > 0 ? ::read(fds[0], buffer, sizeof buffer - 1) : 0;
    ::close(fds[0]);
    if (n <= 0) {
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        return 0;
    }
    display = ":" + std::string(buffer, static_cast<size_t>(n - (buffer[n - 1] == '\n')));
    return pid;
}

// Whether clients can connect to the display now.
bool Answers(const std::string& display) {
    Display* pDisplay = XOpenDisplay(display.c_str());
    if (pDisplay)
        XCloseDisplay(pDisplay);
    return pDisplay != nullptr;
}

// Servers started at the same moment can race for a display number, and
// the loser ends: a server that does not come up is tried again.
pid_t StartAnsweringXvfb(std::string& display) {
    for (int nTry = 0; nTry < 10; ++nTry) {
        pid_t pid = StartXvfb(display);
        if (pid && Answers(display))
            return pid;
        if (pid) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        ::usleep(static_cast<useconds_t>(20000 + 10000 * (::getpid() % 8)));
    }
    return 0;
}

} // namespace

std::span<const BinaryResource> bars_xkb_tests_bitmap_resources();

std::span<const BinaryResource> BarsTestBitmaps() {
    return bars_xkb_tests_bitmap_resources();
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this program: no server for that.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    std::string display;
    pid_t xvfb = StartAnsweringXvfb(display);
    if (!xvfb) {
        std::printf("No Xvfb could be started: the keyboard indicator tests are skipped\n");
        ::setenv("VELLUM_NO_XVFB", "1", 1);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        ::setenv("DISPLAY", display.c_str(), 1);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int nResult;
    {
        QApplication application(argc, argv);
        nResult = RUN_ALL_TESTS();
    }
    if (xvfb) {
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
    }
    return nResult;
}
