// The drawing tests need a QApplication on the offscreen platform, and the
// embedded test resources registered as a program registers its own.
#include "platform/gdi/BinaryResources.h"

#include <QApplication>

#include <gtest/gtest.h>

std::span<const BinaryResource> gdi_tests_bitmap_resources();
std::span<const BinaryResource> gdi_tests_icon_resources();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AfxRegisterBitmapResources(gdi_tests_bitmap_resources());
    AfxRegisterIconResources(gdi_tests_icon_resources());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
