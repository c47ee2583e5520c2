// The program that takes the README's pictures (scripts/screenshots.sh). It
// runs on whatever platform QT_QPA_PLATFORM names: the script gives it a
// real X server.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
