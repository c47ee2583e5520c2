/*
 * Checks how CTime turns a time into text and where it takes the current time from. The format
 * tests compare whole strings, often with several conversions in one pattern and bars between
 * them, so that a conversion giving nothing still shows its place. Zone names and hours depend on
 * the time zone in force, which the fixture governs and one test switches. The locale and clock
 * tests change state of the whole process and put it back themselves.
 */
#include "ForeignLocale.h"
#include "TimeZoneFixture.h"

#include "platform/system/CTime.h"

#include <clocale>
#include <string>

namespace {

// 9:05 in the morning of Tuesday 14 March 1995, the 73rd day of the year.
CTime MorningOf14March1995() {
    return CTime(1995, 3, 14, 9, 5, 0);
}

struct FormatCase {
    const char* pszFormat;
    const char* pszExpected;
};

} // namespace

class CTimeFormat : public TimeZoneFixture {};

TEST_F(CTimeFormat, givesEveryConversionInTheCLocaleForm) {
    // With 72 days gone before this Tuesday, the week counted from Sundays is (72 + 7 - 2) / 7 =
    // 11 and the week counted from Mondays (72 + 7 - 1) / 7 = 11.
    const FormatCase cases[] = {
        {"%a|%A", "Tue|Tuesday"},
        {"%b|%B", "Mar|March"},
        {"%c", "03/14/95 09:05:00"},
        {"%d|%H|%I|%j|%m|%M|%S", "14|09|09|073|03|05|00"},
        {"%p", "AM"},
        {"%U|%W|%w", "11|11|2"},
        {"%x|%X", "03/14/95|09:05:00"},
        {"%y|%Y", "95|1995"},
        {"%z|%Z", "EST|EST"},
        {"100%%", "100%"},
        {"plain text", "plain text"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(MorningOf14March1995().Format(c.pszFormat).str(), c.pszExpected) << c.pszFormat;
}

// In "%-d" the percent and the minus go and the "d" stays as plain text. In "%%%" the first two
// make one percent sign and the last, with nothing after it, vanishes.
TEST_F(CTimeFormat, dropsAPercentWithTheCharacterAfterIt) {
    // The C library knows these conversions and modifiers, the time format does not.
    const FormatCase cases[] = {
        {"%e|%D|%T|%n|%t|%s|%u|%G|%V|%C|%h|%r|%R|%F", "|||||||||||||"},
        {"%Ey %Od", "y d"},
        {"%-d %_H %5d %^a", "d H d a"},
        {"a%qb", "ab"},
        {"50%", "50"},
        {"%", ""},
        {"%%%", "%"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(MorningOf14March1995().Format(c.pszFormat).str(), c.pszExpected) << c.pszFormat;
}

TEST_F(CTimeFormat, givesTwelveHourClockAndHalfOfDay) {
    const struct {
        int nHour;
        const char* pszExpected;
    } cases[] = {{0, "12 AM 00"}, {11, "11 AM 11"}, {12, "12 PM 12"}, {23, "11 PM 23"}};
    for (const auto& c : cases)
        EXPECT_EQ(CTime(1995, 3, 14, c.nHour, 0, 0).Format("%I %p %H").str(), c.pszExpected);
}

TEST_F(CTimeFormat, namesTheLocalZoneInItsSummerAndWinterForms) {
    EXPECT_EQ(CTime(1995, 7, 1, 12, 0, 0).Format("%Z %z").str(), "EDT EDT");
    UseZone("UTC0");
    EXPECT_EQ(CTime(time_t{0}).Format("%Z %H:%M %x").str(), "UTC 00:00 01/01/70");
}

TEST_F(CTimeFormat, isEmptyWhenTheTextWouldBeLongerThan127Characters) {
    std::string str127(127, 'x');
    EXPECT_EQ(MorningOf14March1995().Format(str127.c_str()).str(), str127);
    // A text that is too long gives an empty string, not its first 127 characters.
    EXPECT_EQ(MorningOf14March1995().Format((str127 + "y").c_str()).str(), "");
    // "Tuesday" makes 120 + 7 characters, one more makes 128.
    std::string str120(120, 'x');
    EXPECT_EQ(MorningOf14March1995().Format((str120 + "%A").c_str()).GetLength(), 127);
    EXPECT_EQ(MorningOf14March1995().Format((str120 + "%A!").c_str()).str(), "");
    EXPECT_EQ(MorningOf14March1995().Format("").str(), "");
    EXPECT_EQ(MorningOf14March1995().Format(nullptr).str(), "");
}

TEST_F(CTimeFormat, staysInTheCLocaleWhateverTheUserLocaleAndLeavesItAlone) {
    if (!SetForeignLocale())
        GTEST_SKIP() << "no German locale can be made on this system";
    // Copied at once, since a later setlocale call may overwrite the text returned here.
    std::string strBefore = std::setlocale(LC_ALL, nullptr);
    CString strText = MorningOf14March1995().Format("%A %B %c %p");
    std::string strAfter = std::setlocale(LC_ALL, nullptr);
    // Must come before the checks, so that they and the tests after them run in the "C" locale.
    RestoreCLocale();
    EXPECT_EQ(strText.str(), "Tuesday March 03/14/95 09:05:00 AM");
    EXPECT_EQ(strAfter, strBefore);
}

TEST(CTimeClock, followsTheTestClockWhileItIsSet) {
    SetTestCurrentTime(795189900);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 795189900);
    ClearTestCurrentTime();
    time_t now = time(nullptr);
    // The clock may tick between the two readings, so two seconds of difference are allowed.
    EXPECT_LE(std::abs(CTime::GetCurrentTime().GetTime() - now), 2);
}
