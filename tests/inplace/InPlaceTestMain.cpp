// In-place activation against a real X server: a private Xvfb is started
// for the run, and Qt runs on it through its X11 platform.

#include "tests/support/PrivateXServer.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this program: no server for that.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    PrivateXServer server("1024x768x24");
    if (!server.IsStarted()) {
        std::printf("No Xvfb could be started (%s): the in-place tests cannot run\n",
                    server.Error().c_str());
        return 1;
    }
    // Well within the test's own limit, so that a hang ends here, with the server.
    server.ArmWatchdog(100s);
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int nResult;
    {
        QApplication application(argc, argv);
        nResult = RUN_ALL_TESTS();
    }
    return nResult;
}
