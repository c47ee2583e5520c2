/*
 * Checks the naming rules of SZDD files both ways: a table of compressed names, each with its
 * stored last character, goes through SzddExpandedName, and plain calls check the character kept
 * and the name given when compressing. The character replaces a final underscore only if it is
 * nonzero and cannot change the path.
 */
#include "platform/lz/SzddName.h"

#include <gtest/gtest.h>

namespace {

struct ExpandedNameCase {
    const char* compressed;
    BYTE chMissing;
    const char* expanded;
};

void PrintTo(const ExpandedNameCase& c, std::ostream* os) {
    *os << c.compressed << " with " << int(c.chMissing);
}

class SzddExpandedNames : public testing::TestWithParam<ExpandedNameCase> {};

TEST_P(SzddExpandedNames, restoreOnlyASafeLastCharacter) {
    const ExpandedNameCase& c = GetParam();
    EXPECT_EQ(SzddExpandedName(c.compressed, c.chMissing), CString(c.expanded));
}

// A '.' is refused where it would make ".." or "dir/.", while 'x' in the same place is accepted.
INSTANTIATE_TEST_SUITE_P(
    All, SzddExpandedNames,
    testing::Values(ExpandedNameCase{"VELLUM.EX_", 'E', "VELLUM.EXE"},
                    ExpandedNameCase{"disk/ctl3dv2.dl_", 'l', "disk/ctl3dv2.dll"},
                    ExpandedNameCase{"VELLUM.EX_", 0, "VELLUM.EX_"},
                    ExpandedNameCase{"VELLUM.EXE", 'X', "VELLUM.EXE"},
                    ExpandedNameCase{"A_", '/', "A_"}, ExpandedNameCase{"A_", '\\', "A_"},
                    ExpandedNameCase{"A_", ':', "A_"}, ExpandedNameCase{"A_", '\n', "A_"},
                    ExpandedNameCase{"._", '.', "._"}, ExpandedNameCase{"dir/_", '.', "dir/_"},
                    ExpandedNameCase{"dir/_", 'x', "dir/x"},
                    ExpandedNameCase{"dir/", 'x', "dir/"}));

} // namespace

TEST(SzddName, keepsTheLastCharacterOfTheOriginalName) {
    EXPECT_EQ(SzddMissingChar("VELLUM.EXE"), 'E');
    EXPECT_EQ(SzddMissingChar("build/mfcoleui.dll"), 'l');
    // With nothing after the last slash there is no character to keep; 0 says so, and expansion
    // then leaves the name alone.
    EXPECT_EQ(SzddMissingChar("build/"), 0);
    EXPECT_EQ(SzddMissingChar(""), 0);
    EXPECT_EQ(SzddCompressedName("out/VELLUM.HLP"), CString("out/VELLUM.HL_"));
}
