/*
 * Runs the page-setup helpers on plain CPageSetupDlg objects; no window is opened here. For header
 * and footer text, a test stores a template in the object, then passes a time, a file name and a
 * page number to the formatter and compares the string returned. The remaining tests cover the
 * helpers and defaults around that: first-match replacement, the state of a fresh object, the
 * choice of time source and the conversion of inches to 16-bit hundredths of a millimetre.
 */
#include "TimeZoneFixture.h"

#include "printing/PageSetupDlg.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

const char kNotes[] = "C:\\DOCS\\NOTES.TXT";

// An fileName of nullopt reaches the formatter as a null pointer, while "" reaches it as a real
// but empty string; both must leave the &f part blank.
struct TextCase {
    const char* pszTemplate;
    std::optional<std::string> fileName;
    UINT nPage;
    std::string strExpected;
};

} // namespace

class PageSetupText : public TimeZoneFixture {
protected:
    // 9:05 in the morning of 14 March 1995, in the fixture's zone.
    static CTime Morning() { return CTime(1995, 3, 14, 9, 5, 0); }
    CPageSetupDlg m_dlg;
};

TEST_F(PageSetupText, expandsTheTemplatesOfOnePage) {
    // The 127-character limit applies to the expanded text, not to the template: "Page 1 of " is
    // 10 characters, so with a name of 118 it makes 128 and the result is empty rather than cut
    // short.
    const TextCase cases[] = {
        {"File: &f", kNotes, 3, "File: C:\\DOCS\\NOTES.TXT"},
        {"Page: &p", kNotes, 3, "Page: 3"},
        {"Printed %x at %I:%M %p", kNotes, 3, "Printed 03/14/95 at 09:05 AM"},
        {"&p of &p", kNotes, 3, "3 of &p"},
        {"&f &f", kNotes, 3, "C:\\DOCS\\NOTES.TXT &f"},
        {"100%%", kNotes, 3, "100%"},
        // The codes are case-sensitive, and "&&" has no meaning of its own.
        {"&P &F &&p", kNotes, 3, "&P &F &3"},
        // A % at the end, or before a character that is no conversion, goes with it.
        {"50%", kNotes, 3, "50"},
        {"a%qb%", kNotes, 3, "ab"},
        // A % that comes in with the file name is read as a conversion.
        {"&f", "C:\\LOGS\\%Y%m%d.LOG", 3, "C:\\LOGS\\19950314.LOG"},
        {"&f", "C:\\100%.TXT", 3, "C:\\100TXT"},
        // The page goes in first, so codes inside the file name stay as they are.
        {"&f &p", "A&pB", 3, "A&pB 3"},
        {"&p", kNotes, 40000, "40000"},
        {"", kNotes, 3, ""},
        {"File: &f", std::nullopt, 1, "File: "},
        {"&f", "", 1, ""},
        // 127 characters are printed; one more prints nothing.
        {"&f", std::string(127, 'x'), 1, std::string(127, 'x')},
        {"&f!", std::string(127, 'x'), 1, ""},
        {"Page &p of &f", std::string(118, 'x'), 1, ""},
    };
    for (const TextCase& c : cases) {
        m_dlg.m_strHeader = c.pszTemplate;
        LPCSTR pszFileName = c.fileName ? c.fileName->c_str() : nullptr;
        EXPECT_EQ(m_dlg.FormatHeader(Morning(), pszFileName, c.nPage).str(), c.strExpected)
            << '"' << c.pszTemplate << "\" with " << c.fileName.value_or("null");
    }
}

TEST_F(PageSetupText, formatsTheHeaderAndTheFooterEachFromItsOwnTemplate) {
    m_dlg.m_strHeader = "File: &f";
    m_dlg.m_strFooter = "Page: &p";
    EXPECT_EQ(m_dlg.FormatHeader(Morning(), kNotes, 7).str(), "File: C:\\DOCS\\NOTES.TXT");
    EXPECT_EQ(m_dlg.FormatFooter(Morning(), kNotes, 7).str(), "Page: 7");
    // Formatting must work on a copy, because the same template is expanded again for the next
    // page.
    EXPECT_EQ(m_dlg.m_strHeader.str(), "File: &f");
}

// The replacement text is not searched again: "x&f" with "&f" replaced by "&f&f" ends as "x&f&f"
// instead of growing further.
TEST(PageSetupCodes, replaceOnlyTheFirstOccurrence) {
    const struct {
        const char *pszText, *pszCode, *pszReplacement, *pszExpected;
    } cases[] = {
        {"a&pb&pc", "&p", "12", "a12b&pc"}, {"&p", "&p", "", ""},
        {"none", "&p", "1", "none"},        {"&", "&p", "1", "&"},
        {"x&f", "&f", "&f&f", "x&f&f"},
    };
    for (const auto& c : cases) {
        CString strText = c.pszText;
        CPageSetupDlg::ReplaceFirst(strText, c.pszCode, c.pszReplacement);
        EXPECT_EQ(strText.str(), c.pszExpected) << c.pszText;
    }
}

TEST(PageSetupSettingsObject, holdsNoValidSettingsBeforeTheyAreLoaded) {
    CPageSetupDlg dlg;
    EXPECT_TRUE(dlg.m_strHeader.IsEmpty());
    EXPECT_TRUE(dlg.m_strFooter.IsEmpty());
    EXPECT_EQ(dlg.m_nHeaderTime, -1);
    EXPECT_EQ(dlg.m_nFooterTime, -1);
    EXPECT_EQ(dlg.m_dLeftMargin + dlg.m_dRightMargin + dlg.m_dTopMargin + dlg.m_dBottomMargin, 0.0);
    EXPECT_EQ(dlg.m_lfHeader, LOGFONT{});
    EXPECT_EQ(dlg.m_lfFooter, LOGFONT{});
}

TEST(PageSetupSettingsObject, treatsEveryTimeSourceButZeroAsSystemTime) {
    EXPECT_TRUE(CPageSetupDlg::IsFileTime(0));
    for (INT16 nSource : {1, -1, 5, 32767})
        EXPECT_FALSE(CPageSetupDlg::IsFileTime(nSource)) << nSource;
}

// One inch is 2540 hundredths and the fraction is dropped towards zero: 2.54 gives 6451.6, so
// 6451. Beyond 16 bits the value wraps: 13.0 gives 33020, less 65536 is -32516. Infinities, NaN
// and 1e300 give 0.
TEST(PageSetupMargins, keepTheLow16BitsOfTheTruncatedHundredths) {
    const struct {
        double dInches;
        INT16 nHundredths;
    } cases[] = {
        {0.5, 1270},    {1.0, 2540},     {0.75, 1905},      {0.0, 0},       {2.54, 6451},
        {12.9, 32766},  {-12.9, -32766}, {-1.0, -2540},     {0.0001, 0},    {-0.0001, 0},
        {13.0, -32516}, {25.8, -4},      {30.0, 10664},     {-13.0, 32516}, {1e300, 0},
        {HUGE_VAL, 0},  {-HUGE_VAL, 0},  {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPageSetupDlg::InchesToHundredths(c.dInches), c.nHundredths) << c.dInches;
}
