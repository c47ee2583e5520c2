/*
 * Checks that MulDiv multiplies, divides and rounds to nearest, and gives -1 for a zero
 * denominator or a result that overflows.
 */
#include "platform/system/MulDiv.h"

#include <climits>
#include <gtest/gtest.h>

TEST(MulDiv, roundsToNearestWithHalvesAwayFromZero) {
    // 5 * 1 / 2 is 2.5 and gives 3; -2.5 gives -3.
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] =
        {
            {-13, 600, 96, -81}, // -81.25
            {5, 1, 2, 3},          {-5, 1, 2, -3}, {5, -1, 2, -3}, {-5, -1, -2, -3},
            {7, 1, 3, 2},          {8, 1, 3, 3},   {-7, 1, 3, -2}, {1, 1, 3, 0},
            {100, 1440, 2540, 57}, // 56.69: inches of a margin to pixels
            {0, 5, 7, 0},
        };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(MulDiv, usesA64BitProduct) {
    // INT_MAX squared is just under 2^62, far past 32 bits, though the quotient fits.
    EXPECT_EQ(MulDiv(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(MulDiv(100000, 100000, 1000), 10000000);
    EXPECT_EQ(MulDiv(INT_MIN, 1, 1), INT_MIN);
}

TEST(MulDiv, givesMinusOneForZeroDenominatorOrOverflow) {
    EXPECT_EQ(MulDiv(10, 10, 0), -1);
    EXPECT_EQ(MulDiv(INT_MAX, 2, 1), -1);
    // The result, 2^31, is one more than INT_MAX.
    EXPECT_EQ(MulDiv(INT_MIN, -1, 1), -1);
    EXPECT_EQ(MulDiv(INT_MIN, 2, 1), -1);
}
