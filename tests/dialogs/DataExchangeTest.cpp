// The rule for an unsigned number typed into an edit field.

#include "platform/framework/DataExchange.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text is a std::string because some cases are assembled from long runs of blanks. nValue is
// not looked at when the text is to be refused.
struct ParseCase {
    std::string text;
    bool bAccepted;
    UINT nValue;
};

class ParseUIntTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUIntTest, acceptsOneDecimalNumberBetweenBlanks) {
    // 12345 is not the result of any case, so it shows that a refused text leaves the caller's
    // variable as it was.
    UINT nValue = 12345;
    BOOL bAccepted = AfxParseUInt(CString(GetParam().text), nValue);
    EXPECT_EQ(bAccepted != FALSE, GetParam().bAccepted);
    EXPECT_EQ(nValue, GetParam().bAccepted ? GetParam().nValue : 12345);
}

// The largest value is 65535, that of a 16-bit unsigned number, whatever the width of UINT.
// Leading zeros do not count towards it, but a sign is refused, even a plus. In the cases at the
// length limit, a 9 after 62 blanks is the 63rd character and is read; after 63 blanks it is cut
// off and the text counts as blank. In the last case the x is the 64th character, so it cannot
// spoil the 4.
INSTANTIATE_TEST_SUITE_P(Texts, ParseUIntTest,
                         ::testing::Values(ParseCase{"5", true, 5}, ParseCase{" 5 ", true, 5},
                                           ParseCase{"\t16\t ", true, 16}, ParseCase{"0", true, 0},
                                           ParseCase{"65535", true, 65535},
                                           ParseCase{"00000000000000000007", true, 7},
                                           ParseCase{"", false, 0}, ParseCase{"   ", false, 0},
                                           ParseCase{"abc", false, 0}, ParseCase{"5x", false, 0},
                                           ParseCase{"5 5", false, 0}, ParseCase{"-3", false, 0},
                                           ParseCase{"+3", false, 0}, ParseCase{"65536", false, 0},
                                           ParseCase{"70000", false, 0},
                                           ParseCase{"99999999999999999999", false, 0},
                                           // Only the first 63 characters count.
                                           ParseCase{std::string(62, ' ') + "9", true, 9},
                                           ParseCase{std::string(63, ' ') + "9", false, 0},
                                           ParseCase{"4" + std::string(62, ' ') + "x", true, 4}));

// As above, dValue matters only for accepted texts.
struct RealCase {
    const char* pszText;
    bool bAccepted;
    double dValue;
};

class ParseRealTest : public ::testing::TestWithParam<RealCase> {};

// 42.0 plays the part of the untouched value: a refused text must not overwrite it. The comparison
// is exact, which works because the accepted values in the table have exact binary forms.
TEST_P(ParseRealTest, acceptsOneDecimalNumberAndOnlyAWrittenZero) {
    double dValue = 42.0;
    BOOL bAccepted = AfxParseReal(CString(GetParam().pszText), dValue);
    EXPECT_EQ(bAccepted != FALSE, GetParam().bAccepted);
    EXPECT_EQ(dValue, GetParam().bAccepted ? GetParam().dValue : 42.0);
}

// A result of zero is accepted when the number starts with the digit 0, as in "0.0" or "00". ".0"
// and "-0" are refused, although ".5" and "-7" show that a leading point or sign is fine for other
// values. Forms that the C library's strtod would take, such as "0x10", "inf" and "nan", are
// refused too, and so is 1e999, which overflows a double.
INSTANTIATE_TEST_SUITE_P(Texts, ParseRealTest,
                         ::testing::Values(RealCase{"0", true, 0}, RealCase{"0.0", true, 0},
                                           RealCase{"00", true, 0}, RealCase{" 2 ", true, 2},
                                           RealCase{"\t1.5e2", true, 150},
                                           RealCase{"-1.25", true, -1.25}, RealCase{"+3", true, 3},
                                           RealCase{"5.", true, 5}, RealCase{".5", true, 0.5},
                                           RealCase{"-7", true, -7}, RealCase{"", false, 0},
                                           RealCase{".0", false, 0}, RealCase{"-0", false, 0},
                                           RealCase{"abc", false, 0}, RealCase{"1e", false, 0},
                                           RealCase{"1.2.3", false, 0}, RealCase{"0x10", false, 0},
                                           RealCase{"inf", false, 0}, RealCase{"nan", false, 0},
                                           RealCase{"1,5", false, 0}, RealCase{"1e999", false, 0}));

struct FormatCase {
    double dValue;
    const char* pszText;
};

class FormatRealTest : public ::testing::TestWithParam<FormatCase> {};

// The exact text is compared, including the point that stays behind when no decimals follow it.
TEST_P(FormatRealTest, showsFifteenDigitsKeepingThePoint) {
    EXPECT_EQ(AfxFormatReal(GetParam().dValue), GetParam().pszText);
}

// Trailing zeros go but the point stays, so 1.0 gives "1." and 1e20 gives "1.e+20". Rounding to 15
// significant digits hides binary noise: 0.1 + 0.2 is stored as about 0.30000000000000004 and
// shows as "0.3". An 18-digit number no longer fits and switches to an exponent.
INSTANTIATE_TEST_SUITE_P(Values, FormatRealTest,
                         ::testing::Values(FormatCase{0.5, "0.5"}, FormatCase{1.0, "1."},
                                           FormatCase{0.0, "0."}, FormatCase{-2.25, "-2.25"},
                                           FormatCase{1e20, "1.e+20"},
                                           FormatCase{123456789012345678.0, "1.23456789012346e+17"},
                                           FormatCase{0.1 + 0.2, "0.3"}));

} // namespace
