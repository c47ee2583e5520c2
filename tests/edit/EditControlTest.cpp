#include "platform/edit/EditControl.h"

#include <gtest/gtest.h>

TEST(EditControl, startsEmpty) {
    EditControl edit(nullptr, 0x50B001C4);
    EXPECT_EQ(edit.GetTextLength(), 0);
}
