/*
 * Checks CString with bytes beyond plain ASCII text, and the filling of numbered markers.
 */
#include "platform/system/CString.h"

#include <gtest/gtest.h>

TEST(CString, keepsEveryByteValueIncludingNul) {
    std::string bytes;
    // The first byte is NUL, so a length counted up to a NUL would be 0, not 256.
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    CString s(bytes);
    EXPECT_EQ(s.GetLength(), 256);
    EXPECT_EQ(s.str(), bytes);
}

TEST(CString, compareNoCaseFoldsAnsiLetters) {
    EXPECT_EQ(CString("WIN.INI").CompareNoCase("win.ini"), 0);
    EXPECT_EQ(CString("\xC4").CompareNoCase("\xE4"), 0); // A and a with diaeresis
    // These two differ by 0x20 like a capital and its small letter, so a fold that only sets that
    // bit would take them for equal.
    EXPECT_NE(CString("\xD7").CompareNoCase("\xF7"), 0); // the multiplication and division signs
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
}

TEST(CString, formatStringReplacesNumberedMarkers) {
    EXPECT_EQ(AfxFormatString("Please enter an integer between %1 and %2.", "1", "16"),
              "Please enter an integer between 1 and 16.");
    EXPECT_EQ(AfxFormatString("Save Changes to %1?", "C:\\A.TXT"), "Save Changes to C:\\A.TXT?");
}
