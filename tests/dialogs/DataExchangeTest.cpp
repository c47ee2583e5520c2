// The rule for an unsigned number typed into an edit field.

#include "platform/framework/DataExchange.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ParseCase {
    std::string text;
    bool bAccepted;
    UINT nValue;
};

class ParseUIntTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUIntTest, acceptsOneDecimalNumberBetweenBlanks) {
    UINT nValue = 12345;
    BOOL bAccepted = AfxParseUInt(CString(GetParam().text), nValue);
    EXPECT_EQ(bAccepted != FALSE, GetParam().bAccepted);
    EXPECT_EQ(nValue, GetParam().bAccepted ? GetParam().nValue : 12345);
}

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

} // namespace
