/*
 * Checks how the page setup settings are loaded from and saved to the profile, without showing the
 * dialog. Each test has a directory of its own holding the profile, reached through environment
 * variables. A test writes the profile text, loads it into a fresh settings object, and may change
 * that object and save it. Saving compares with what was loaded and writes only the keys that
 * differ, so many checks look for keys that must stay absent.
 */
#include "printing/PageSetupDlg.h"

#include "platform/framework/WinApp.h"
#include "platform/system/PrivateProfile.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The application whose profile the settings go through.
class CTestApp : public CWinApp {
public:
    // The executable name has to agree with kProfile, since the tests read and write that file
    // directly while the settings reach it through the application.
    CTestApp() : CWinApp("Vellum") { SetExeName("VELLUM"); }
};

const char kProfile[] = "VELLUM.INI";

} // namespace

class PageSetupSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // Process and test name together keep tests that run at the same time apart. Leftovers of
        // an earlier process with the same number are removed first.
        m_windir = std::filesystem::temp_directory_path() /
                   ("vellum-ps-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_windir);
        std::filesystem::create_directories(m_windir);
        setenv("VELLUM_WINDIR", m_windir.c_str(), 1);
        setenv("VELLUM_DRIVE_C", m_windir.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("VELLUM_WINDIR");
        unsetenv("VELLUM_DRIVE_C");
        std::filesystem::remove_all(m_windir);
    }

    std::filesystem::path ProfilePath() const { return m_windir / kProfile; }
    void WriteProfile(const std::string& strText) const {
        // Binary mode here and in ReadProfile keeps line ends as they are, so that an untouched
        // file compares equal byte for byte.
        std::ofstream(ProfilePath(), std::ios::binary) << strText;
    }
    std::string ReadProfile() const {
        std::ifstream file(ProfilePath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::string Value(const char* pszSection, const char* pszKey) {
        char szBuffer[260];
        // The bare file name is found in the directory that SetUp put into the environment.
        GetPrivateProfileString(pszSection, pszKey, "(none)", szBuffer, sizeof szBuffer, kProfile);
        return szBuffer;
    }
    // One run of the program: load at start-up, a change, save at exit.
    template <typename Change> void Run(Change change) {
        // A new object for each run, so that values pass from one run to the next only through the
        // profile.
        CPageSetupDlg dlg;
        dlg.LoadSettings();
        change(dlg);
        dlg.SaveSettings();
    }
    // The settings object holds font objects, so it is not copied.
    std::unique_ptr<CPageSetupDlg> Loaded() {
        auto pDlg = std::make_unique<CPageSetupDlg>();
        pDlg->LoadSettings();
        return pDlg;
    }

    // Built before SetUp sets the environment, so the profile's directory must be looked up at
    // each access and not when the application is made.
    CTestApp m_app;
    std::filesystem::path m_windir;
};

TEST_F(PageSetupSettings, freshProfileGivesTheDefaults) {
    auto pLoaded = Loaded();
    CPageSetupDlg& dlg = *pLoaded;
    EXPECT_EQ(dlg.m_strHeader.str(), "File: &f");
    EXPECT_EQ(dlg.m_strFooter.str(), "Page: &p");
    EXPECT_EQ(dlg.m_nHeaderTime, 0);
    EXPECT_EQ(dlg.m_nFooterTime, 0);
    EXPECT_EQ(dlg.m_dLeftMargin, 0.5);
    EXPECT_EQ(dlg.m_dRightMargin, 0.5);
    EXPECT_EQ(dlg.m_dTopMargin, 1.0);
    EXPECT_EQ(dlg.m_dBottomMargin, 1.0);
    // Half an inch is 0.5 * 2540 = 1270.
    EXPECT_EQ(dlg.m_nLeftMargin, 1270);
    EXPECT_EQ(dlg.m_nRightMargin, 1270);
    EXPECT_EQ(dlg.m_nTopMargin, 2540);
    EXPECT_EQ(dlg.m_nBottomMargin, 2540);
    EXPECT_EQ(dlg.m_lfHeader, LOGFONT{});
    EXPECT_EQ(dlg.m_lfFooter, LOGFONT{});
}

TEST_F(PageSetupSettings, exitWithoutChangesWritesNothing) {
    Run([](CPageSetupDlg&) {});
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));

    // Values that would be written in another form show that nothing was rewritten.
    const std::string strProfile = "[PageSetup]\r\nLeft Margin=0.50\r\nHeaderTime=5\r\n"
                                   "[Header Font]\r\nHeight=-13\r\nFaceName=Arial\r\n";
    WriteProfile(strProfile);
    Run([](CPageSetupDlg&) {});
    EXPECT_EQ(ReadProfile(), strProfile);
}

// What counts is the value at saving, not whether it was assigned in between.
TEST_F(PageSetupSettings, templateChangedAndChangedBackWritesNothing) {
    Run([](CPageSetupDlg& dlg) {
        dlg.m_strHeader = "Printed %c";
        dlg.m_strHeader = "File: &f";
    });
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(PageSetupSettings, writesAChangeOfLetterCaseAndOnlyTheChangedKeys) {
    Run([](CPageSetupDlg& dlg) { dlg.m_strHeader = "file: &f"; });
    EXPECT_EQ(Value("PageSetup", "Header"), "file: &f");
    EXPECT_EQ(Value("PageSetup", "Footer"), "(none)");
    EXPECT_EQ(Value("PageSetup", "Top Margin"), "(none)");
    EXPECT_EQ(Value("Header Font", "Height"), "(none)");
    EXPECT_EQ(Loaded()->m_strHeader.str(), "file: &f");
}

TEST_F(PageSetupSettings, storesMarginsAsTextAndReadsThemBack) {
    const struct {
        double dInches;
        const char* pszText;
        // Inches times 2540, cut to a whole number and kept in 16 bits: 2.54 gives 6451.6 and so
        // 6451, while 13 gives 33020, which becomes 33020 - 65536 = -32516.
        INT16 nHundredths;
    } cases[] = {
        {1.0, "1.", 2540},
        {0.5, "0.5", 1270},
        {0.75, "0.75", 1905},
        {0.0, "0.", 0},
        {2.54, "2.54", 6451},
        {0.05, "5.e-002", 127},
        {123456, "1.2346e+005", -1360},
        {13.0, "13.", -32516},
    };
    for (const auto& c : cases) {
        // A margin equal to the loaded one would not be written.
        WriteProfile("[PageSetup]\nLeft Margin=9\n");
        Run([&](CPageSetupDlg& dlg) { dlg.m_dLeftMargin = c.dInches; });
        EXPECT_EQ(Value("PageSetup", "Left Margin"), c.pszText) << c.dInches;
        auto pLoaded = Loaded();
        CPageSetupDlg& dlg = *pLoaded;
        // The text holds five digits, so the margin may differ by that rounding. Zero has to come
        // back exactly.
        EXPECT_NEAR(dlg.m_dLeftMargin, c.dInches, c.dInches * 1e-4) << c.pszText;
        // The hundredths come from the text read back: 123456 returns as 123460.
        EXPECT_EQ(dlg.m_nLeftMargin, c.nHundredths) << c.pszText;
    }
}

TEST_F(PageSetupSettings, storesATopMarginOfTwoInchesAsTwoAndAPoint) {
    Run([](CPageSetupDlg& dlg) { dlg.m_dTopMargin = 2.0; });
    EXPECT_EQ(Value("PageSetup", "Top Margin"), "2.");
    EXPECT_EQ(Value("PageSetup", "Bottom Margin"), "(none)");
    EXPECT_EQ(Loaded()->m_nTopMargin, 5080);
}

TEST_F(PageSetupSettings, readsMarginTextsByTheRulesOfAtof) {
    WriteProfile("[PageSetup]\nLeft Margin=abc\nRight Margin=  0.25in\nTop Margin=1,5\n"
                 "Bottom Margin=\n");
    auto pLoaded = Loaded();
    CPageSetupDlg& dlg = *pLoaded;
    EXPECT_EQ(dlg.m_dLeftMargin, 0.0);
    EXPECT_EQ(dlg.m_nLeftMargin, 0);
    EXPECT_EQ(dlg.m_dRightMargin, 0.25);
    EXPECT_EQ(dlg.m_nRightMargin, 635);
    EXPECT_EQ(dlg.m_dTopMargin, 1.0);
    // An empty value is not a missing key: it reads as 0 and the default of 1 inch is not used.
    EXPECT_EQ(dlg.m_dBottomMargin, 0.0);
}

TEST_F(PageSetupSettings, keepsATimeSourceOf5AsSystemTime) {
    WriteProfile("[PageSetup]\nHeaderTime=5\nFooterTime=-1\n");
    auto pLoaded = Loaded();
    CPageSetupDlg& dlg = *pLoaded;
    EXPECT_EQ(dlg.m_nHeaderTime, 5);
    // Only 0 is expected to mean the file's time here; 5 and -1 both count as the system's.
    EXPECT_FALSE(CPageSetupDlg::IsFileTime(dlg.m_nHeaderTime));
    EXPECT_FALSE(CPageSetupDlg::IsFileTime(dlg.m_nFooterTime));

    Run([](CPageSetupDlg& dlg) { dlg.m_nFooterTime = 0; });
    // The odd value stays in the file when another key is saved, as it equals what was loaded.
    EXPECT_EQ(Value("PageSetup", "HeaderTime"), "5");
    EXPECT_EQ(Value("PageSetup", "FooterTime"), "0");
}

TEST_F(PageSetupSettings, cutsATemplateOf300CharactersTo259) {
    std::string strLong;
    // A running alphabet shows a lost or shifted character, which a text of one repeated letter
    // would hide.
    for (int i = 0; i < 300; ++i)
        strLong += static_cast<char>('a' + i % 26);
    WriteProfile("[PageSetup]\nFooter=" + strLong + "\n");
    // With its closing null the text fills 260 characters.
    EXPECT_EQ(Loaded()->m_strFooter.str(), strLong.substr(0, 259));
}

TEST_F(PageSetupSettings, keepsTheHeaderAndFooterFontsAsFontRecords) {
    WriteProfile("[Header Font]\nHeight=-13\nWeight=700\nItalic=1\nFaceName=Courier New\n"
                 "[Footer Font]\nHeight=0\nFaceName=Arial\n");
    auto pLoaded = Loaded();
    CPageSetupDlg& dlg = *pLoaded;
    EXPECT_EQ(dlg.m_lfHeader.lfHeight, -13);
    EXPECT_EQ(dlg.m_lfHeader.lfWeight, 700);
    EXPECT_EQ(dlg.m_lfHeader.lfItalic, 1);
    EXPECT_STREQ(dlg.m_lfHeader.lfFaceName, "Courier New");
    // A height of 0 means that no font is set, so the face name stored beside it is dropped as
    // well.
    EXPECT_EQ(dlg.m_lfFooter, LOGFONT{});

    Run([](CPageSetupDlg& dlg) {
        std::strcpy(dlg.m_lfHeader.lfFaceName, "Arial");
        dlg.m_lfFooter.lfHeight = -10;
        std::strcpy(dlg.m_lfFooter.lfFaceName, "Courier New");
    });
    EXPECT_EQ(Value("Header Font", "FaceName"), "Arial");
    // Only the face name changed, so the weight is still the one written at the start.
    EXPECT_EQ(Value("Header Font", "Weight"), "700");
    EXPECT_EQ(Value("Footer Font", "Height"), "-10");
    EXPECT_EQ(Value("Footer Font", "FaceName"), "Courier New");
    // Saving goes field by field: the footer's weight is the same 0 as when loaded and gets no
    // key, although the height and face name do.
    EXPECT_EQ(Value("Footer Font", "Weight"), "(none)");
}
