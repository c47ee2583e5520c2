// The bars' tests run on Qt's offscreen platform in one QApplication.

#include "BarFrame.h"

#include "platform/gdi/BinaryResources.h"

#include <QApplication>

#include <gtest/gtest.h>

std::span<const BinaryResource> bars_tests_bitmap_resources();

std::span<const BinaryResource> BarsTestBitmaps() {
    return bars_tests_bitmap_resources();
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
