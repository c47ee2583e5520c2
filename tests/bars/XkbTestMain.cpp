// The keyboard indicators against a real X server: a private Xvfb is
// started for the run, and Qt runs on it through its X11 platform.

#include "BarFrame.h"
#include "tests/system/PrivateXvfb.h"

#include "platform/gdi/BinaryResources.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
    StopXvfb(xvfb);
    return nResult;
}
