// The view defaults in the profile, and the font record's six keys.

#include "tests/system/TempDirs.h"

#include "docview/FontSetting.h"
#include "docview/PadView.h"

#include "platform/framework/WinApp.h"

#include <cstring>
#include <filesystem>

namespace {

// The tests reach the settings through CPadView's statics or the two font functions and then look
// at the file's bytes. The statics outlive a test, so a test that uses them calls LoadSettings
// first and takes both the values and the loaded copies from its own profile.
class ViewSettingsTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // The name decides which profile the program uses: VELLUM gives VELLUM.INI in the test's
        // Windows directory, the file Profile() names.
        m_app.SetExeName("VELLUM");
    }

    std::string Profile() const { return m_windir + "/VELLUM.INI"; }
    std::string ReadProfile() const { return ReadFile(Profile()); }
    void WriteProfile(const std::string& text) { WriteFile(Profile(), text); }

    CWinApp m_app;
};

TEST_F(ViewSettingsTest, noFileGivesTheDefaultsAndCreatesNoFile) {
    CPadView::LoadSettings();
    EXPECT_EQ(CPadView::m_bDefaultWordWrap, 0);
    EXPECT_EQ(CPadView::m_nDefaultTabStops, 32);
    EXPECT_EQ(CPadView::m_lfDefaultScreen, LOGFONT{});
    EXPECT_EQ(CPadView::m_lfDefaultPrinter, LOGFONT{});
    // Nothing differs from what was loaded, so saving has no key to write and no reason to create
    // the file.
    CPadView::SaveSettings();
    EXPECT_FALSE(std::filesystem::exists(Profile()));
}

TEST_F(ViewSettingsTest, heightZeroIgnoresTheOtherKeys) {
    // The other five keys all hold something other than the default, so an empty record shows that
    // height 0 stops them from being used.
    WriteProfile("[Font]\r\nHeight=0\r\nWeight=700\r\nItalic=1\r\nUnderline=1\r\n"
                 "PitchAndFamily=49\r\nFaceName=Courier New\r\n");
    LOGFONT lf{};
    ReadFontSetting("Font", lf);
    EXPECT_EQ(lf, LOGFONT{});
}

TEST_F(ViewSettingsTest, aMissingFaceNameReadsAsSystem) {
    WriteProfile("[Font]\r\nHeight=-13\r\n");
    LOGFONT lf{};
    ReadFontSetting("Font", lf);
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_STREQ(lf.lfFaceName, "System");
    EXPECT_EQ(lf.lfWeight, 0);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfPitchAndFamily, 0);
}

TEST_F(ViewSettingsTest, aLongFaceNameKeeps31CharactersAndIsNotRewritten) {
    // The face name field has room for 31 characters and the terminator. Saving compares with the
    // loaded copy, which was cut in the same way, so the 40 characters in the file stay.
    std::string name40(40, 'F');
    WriteProfile("[Font]\r\nHeight=-13\r\nFaceName=" + name40 + "\r\n");
    CPadView::LoadSettings();
    EXPECT_EQ(std::string(CPadView::m_lfDefaultScreen.lfFaceName), std::string(31, 'F'));
    std::string before = ReadProfile();
    CPadView::SaveSettings();
    EXPECT_EQ(ReadProfile(), before);
}

TEST_F(ViewSettingsTest, fieldsTakeTheLow8BitsAndTheCharacterSetIsNotStored) {
    // 257 is 0x101 and keeps 1; 256 is 0x100 and keeps 0; 49 fits in 8 bits and stays whole.
    WriteProfile("[Font]\r\nHeight=-16\r\nItalic=257\r\nUnderline=256\r\nPitchAndFamily=49\r\n");
    LOGFONT lf{};
    ReadFontSetting("Font", lf);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfPitchAndFamily, 49);

    LOGFONT chosen = lf;
    chosen.lfCharSet = 2;
    LOGFONT twin{};
    // The twin is brought level with the whole chosen record, character set included, though no
    // key carries that field; reading the section back therefore gives 0.
    WriteFontSetting("PrintFont", chosen, twin);
    EXPECT_EQ(twin, chosen);
    LOGFONT reread{};
    ReadFontSetting("PrintFont", reread);
    EXPECT_EQ(reread.lfCharSet, 0);
}

TEST_F(ViewSettingsTest, writesOnlyTheKeysThatChangedInOrder) {
    // The twin stands for what the profile already holds. The height is equal in both, so no
    // Height line appears even though the file has none, while the face names differ only in case
    // and still count as changed.
    LOGFONT twin{};
    twin.lfHeight = -13;
    twin.lfWeight = 400;
    std::strcpy(twin.lfFaceName, "Arial");
    LOGFONT lf = twin;
    lf.lfWeight = 700;
    std::strcpy(lf.lfFaceName, "arial");
    WriteFontSetting("Font", lf, twin);
    EXPECT_EQ(ReadProfile(), "[Font]\r\nWeight=700\r\nFaceName=arial\r\n");
}

TEST_F(ViewSettingsTest, mirrorDisplayFontWritesOnlyHeightAndKeepsTheFaceName) {
    WriteProfile("[PrintFont]\r\nHeight=-50\r\nWeight=400\r\nFaceName=Courier New\r\n");
    CPadView::LoadSettings();
    // Only the height now differs from the loaded copy, so its line is replaced in place and the
    // weight and face name remain in the file.
    CPadView::m_lfDefaultPrinter.lfHeight = 0;
    CPadView::SaveSettings();
    EXPECT_EQ(ReadProfile(), "[PrintFont]\r\nHeight=0\r\nWeight=400\r\nFaceName=Courier New\r\n");
}

TEST_F(ViewSettingsTest, aValueChangedAndChangedBackIsNotWritten) {
    CPadView::LoadSettings();
    // Saving compares the final value with the loaded one, 32 with 32; an assignment in between
    // leaves no trace.
    CPadView::m_nDefaultTabStops = 16;
    CPadView::m_nDefaultTabStops = 32;
    CPadView::SaveSettings();
    EXPECT_FALSE(std::filesystem::exists(Profile()));
}

TEST_F(ViewSettingsTest, changedDefaultsAreWrittenTabStopsFirstAndReadBack) {
    // The comment line and the unknown key must survive the save: new keys go to the end of the
    // existing section, and a new section follows after a blank line.
    WriteProfile("; my settings\r\n[Settings]\r\nOther=1\r\n");
    CPadView::LoadSettings();
    CPadView::m_bDefaultWordWrap = 1;
    CPadView::m_nDefaultTabStops = 16;
    CPadView::m_lfDefaultScreen.lfHeight = -13;
    std::strcpy(CPadView::m_lfDefaultScreen.lfFaceName, "Courier New");
    CPadView::SaveSettings();
    EXPECT_EQ(ReadProfile(), "; my settings\r\n[Settings]\r\nOther=1\r\nTabStops=16\r\nWordWrap=1\r\n"
                             "\r\n[Font]\r\nHeight=-13\r\nFaceName=Courier New\r\n");

    CPadView::LoadSettings();
    EXPECT_EQ(CPadView::m_bDefaultWordWrap, 1);
    EXPECT_EQ(CPadView::m_nDefaultTabStops, 16);
    EXPECT_EQ(CPadView::m_lfDefaultScreen.lfHeight, -13);
    EXPECT_STREQ(CPadView::m_lfDefaultScreen.lfFaceName, "Courier New");
}

} // namespace
