// The keyboard indicators against a real X server: a private Xvfb is
// started for the run, and Qt runs on it through its X11 platform.

#include "BarFrame.h"

#include "platform/gdi/BinaryResources.h"
#include "tests/support/PrivateXServer.h"

#include <QApplication>

#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

std::span<const BinaryResource> bars_xkb_tests_bitmap_resources();

std::span<const BinaryResource> BarsTestBitmaps() {
    return bars_xkb_tests_bitmap_resources();
}

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests by running this program: no server for that.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    PrivateXServer server("800x600x24");
    if (!server.IsStarted()) {
        std::printf("No Xvfb could be started (%s): the keyboard indicator tests are skipped\n",
                    server.Error().c_str());
        ::setenv("VELLUM_NO_XVFB", "1", 1);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        // Well within the test's own limit, so that a hang ends here, with the server.
        server.ArmWatchdog(90s);
        ::setenv("DISPLAY", server.Display().c_str(), 1);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int nResult;
    {
        QApplication application(argc, argv);
        auto* pX11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (server.IsStarted() && !(pX11 && server.IsServerOf(ConnectionNumber(pX11->display())))) {
            std::printf("Qt's connection does not reach the private X server %s\n",
                        server.Display().c_str());
            return 1;
        }
        nResult = RUN_ALL_TESTS();
    }
    return nResult;
}
