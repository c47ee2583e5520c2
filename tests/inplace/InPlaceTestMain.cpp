// In-place activation against a real X server: a private Xvfb is started
// for the run, and Qt runs on it through its X11 platform.

#include "tests/system/PrivateXvfb.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this program: no server for that.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    std::string display;
    pid_t xvfb = StartAnsweringXvfb(display);
    if (!xvfb) {
        std::printf("No Xvfb could be started: the in-place tests cannot run\n");
        return 1;
    }
    ::setenv("DISPLAY", display.c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int nResult;
    {
        QApplication application(argc, argv);
        nResult = RUN_ALL_TESTS();
    }
    StopXvfb(xvfb);
    return nResult;
}
