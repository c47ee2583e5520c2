/*
 * Checks the conversion between doubles and their text in both directions. One table of values and
 * texts serves two tests: the first writes each value, the second reads each text and writes it
 * again. The remaining tests cover texts that the writer would not produce, numbers out of range,
 * and a user locale with a decimal comma.
 */
#include "ForeignLocale.h"

#include "platform/system/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
struct WriteCase {
    double dValue;
    const char* pszText;
};

// Trailing zeros are dropped but the point stays, and an exponent has a sign and three digits:
// 123456 is rounded to 1.2346 times ten to the fifth and gives "1.2346e+005".
const WriteCase kWriteCases[] = {
    // The margins the settings know.
    {1.0, "1."},
    {0.5, "0.5"},
    {0.75, "0.75"},
    {0.0, "0."},
    {2.54, "2.54"},
    {0.05, "5.e-002"},
    {123456, "1.2346e+005"},
    {2.0, "2."},
    {13.0, "13."},
    // Five significant digits, rounded.
    {3.14159265, "3.1416"},
    {12345.6, "12346."},
    {99999.0, "99999."},
    {-0.5, "-0.5"},
    // The fixed range is decided on the value taken to five digits.
    {0.1, "0.1"},
    {0.099999, "9.9999e-002"},
    {0.0999996, "0.1"},
    {99999.4, "99999."},
    {99999.5, "1.e+005"},
    {100000.0, "1.e+005"},
    {-123456, "-1.2346e+005"},
    {1e-300, "1.e-300"},
    {1.5e300, "1.5e+300"},
    {5e-324, "4.9407e-324"},
};
} // namespace

TEST(NumberText, writesFiveSignificantDigitsInTheGeneralForm) {
    for (const WriteCase& c : kWriteCases)
        EXPECT_EQ(DoubleToText(c.dValue).str(), c.pszText) << c.dValue;
}

TEST(NumberText, readsBackWhatItWrites) {
    for (const WriteCase& c : kWriteCases) {
        double dRead = TextToDouble(c.pszText);
        // Rounding to five digits moves a value by at most 5 parts in 100000, within this bound.
        // For 0 and 5e-324 the bound itself is zero, so they must come back exactly.
        EXPECT_NEAR(dRead, c.dValue, std::fabs(c.dValue) * 1e-4) << c.pszText;
        EXPECT_EQ(DoubleToText(dRead).str(), c.pszText);
    }
}

// Reading stops where the number can no longer go on: "1e+" has no exponent digits and counts as
// 1, and "0x10" ends after its zero.
TEST(NumberText, readsTheLongestLeadingDecimalNumber) {
    const struct {
        const char* pszText;
        double dValue;
    } cases[] = {
        {"1.0", 1.0},     {" \t\n2.54", 2.54}, {"abc", 0.0},  {"", 0.0},       {"12abc", 12.0},
        {"1,5", 1.0},     {"+3", 3.0},         {"-.5", -0.5}, {".", 0.0},      {"-", 0.0},
        {"1.5e2", 150.0}, {"1e", 1.0},         {"1e+", 1.0},  {"2.E-1x", 0.2}, {"7.", 7.0},
        {"0x10", 0.0},    {"inf", 0.0},        {"nan", 0.0},  {"- 1", 0.0},    {"1 2", 1.0},
        {"1e-999", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToDouble(c.pszText), c.dValue) << '"' << c.pszText << '"';
    EXPECT_EQ(TextToDouble(nullptr), 0.0);
}

TEST(NumberText, readsTooLargeANumberAsInfinityAndWritesItAsSuch) {
    EXPECT_EQ(TextToDouble("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToDouble("-1e999"), -std::numeric_limits<double>::infinity());
    // These words do not survive a round trip, as "inf" and "nan" are read as 0.
    EXPECT_EQ(DoubleToText(std::numeric_limits<double>::infinity()).str(), "inf");
    EXPECT_EQ(DoubleToText(-std::numeric_limits<double>::infinity()).str(), "-inf");
    EXPECT_EQ(DoubleToText(std::numeric_limits<double>::quiet_NaN()).str(), "nan");
}

TEST(NumberText, usesADecimalPointWhateverTheUserLocale) {
    if (!SetForeignLocale())
        GTEST_SKIP() << "no German locale can be made on this system";
    CString strText = DoubleToText(2.54);
    double dPoint = TextToDouble("2.54");
    // Read by the German rules this would be 2.54; here the comma ends the number and leaves 2.
    double dComma = TextToDouble("2,54");
    RestoreCLocale();
    EXPECT_EQ(strText.str(), "2.54");
    EXPECT_EQ(dPoint, 2.54);
    EXPECT_EQ(dComma, 2.0);
}
