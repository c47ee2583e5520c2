// The editor's start-up reads of its profile file, and one changed setting
// written back, on a profile of realistic size and shape.

#include "platform/system/PrivateProfile.h"
#include "platform/system/ProfileFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Times three things on one sample profile: reading the settings through the GetPrivateProfile
// calls, parsing the text with CProfileFile, and writing one changed value. The key tables below
// drive most of ReadStartupSettings. The two benchmarks that use files each hold a
// ProfileDirectory, which points VELLUM_WINDIR at a new folder with the sample in it and removes
// the folder afterwards. The parsing benchmark works from the string in memory and needs no
// folder.
const char kProfile[] = "; Settings of the text editor.\r\n"
                        "; Edit with care: the editor rewrites this file on exit.\r\n"
                        "\r\n"
                        "[Settings]\r\n"
                        "WordWrap=1\r\n"
                        "TabStops=32\r\n"
                        "ShowCmd=3\r\n"
                        "TBSize=1\r\n"
                        "WindowPos=0 1 -1 -1 -1 -1 44 22 684 502\r\n"
                        "PreviewPages=1\r\n"
                        "\r\n"
                        "[Recent File List]\r\n"
                        "File1=C:\\AUTOEXEC.BAT\r\n"
                        "File2=/home/user/notes/todo.txt\r\n"
                        "File3=/home/user/.config/vellum/WIN.INI\r\n"
                        "File4=C:\\CONFIG.SYS\r\n"
                        "\r\n"
                        "[Font]\r\n"
                        "Height=-13\r\n"
                        "Weight=400\r\n"
                        "Italic=0\r\n"
                        "Underline=0\r\n"
                        "PitchAndFamily=49\r\n"
                        "FaceName=Courier New\r\n"
                        "\r\n"
                        "[PrintFont]\r\n"
                        "Height=-50\r\n"
                        "Weight=400\r\n"
                        "Italic=0\r\n"
                        "Underline=0\r\n"
                        "PitchAndFamily=49\r\n"
                        "FaceName=Courier New\r\n"
                        "\r\n"
                        "; Margins are in inches.\r\n"
                        "[PageSetup]\r\n"
                        "Header=&f\r\n"
                        "Footer=Page &p\r\n"
                        "HeaderTime=%c\r\n"
                        "FooterTime=\r\n"
                        "Left Margin=0.75\r\n"
                        "Right Margin=0.75\r\n"
                        "Top Margin=1\r\n"
                        "Bottom Margin=1\r\n"
                        "\r\n"
                        "[Header Font]\r\n"
                        "Height=-67\r\n"
                        "Weight=700\r\n"
                        "Italic=0\r\n"
                        "Underline=0\r\n"
                        "PitchAndFamily=34\r\n"
                        "FaceName=Arial\r\n"
                        "\r\n"
                        "[Footer Font]\r\n"
                        "Height=-50\r\n"
                        "Weight=400\r\n"
                        "Italic=1\r\n"
                        "Underline=0\r\n"
                        "PitchAndFamily=34\r\n"
                        "FaceName=Arial\r\n"
                        "\r\n"
                        "[Spell Checker]\r\n"
                        "Dictionary=C:\\DICT\\ENGLISH.DIC\r\n"
                        "Language=1033\r\n"
                        "\r\n"
                        "[Printer Drivers]\r\n"
                        "; left by an older version\r\n"
                        "Default=HP LaserJet III,HPPCL5A,LPT1:\r\n";

// Integer values, read from each section in kFontSections; the face name is text and is read apart
// from them.
const char* const kFontKeys[] = {"Height", "Weight", "Italic", "Underline", "PitchAndFamily"};
const char* const kFontSections[] = {"Font", "PrintFont", "Header Font", "Footer Font"};
const char* const kSettingsKeys[] = {"WordWrap", "TabStops", "ShowCmd", "TBSize", "PreviewPages"};
// Read with an empty default, unlike the margins below, which fall back to "1".
const char* const kPageSetupStrings[] = {"Header", "Footer", "HeaderTime", "FooterTime"};
const char* const kMargins[] = {"Left Margin", "Right Margin", "Top Margin", "Bottom Margin"};

// A Windows directory of its own for the run, holding the profile.
class ProfileDirectory {
public:
    ProfileDirectory() {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // literal.
        char pattern[] = "/tmp/profile-bench-XXXXXX";
        m_path = ::mkdtemp(pattern);
        ::setenv("VELLUM_WINDIR", m_path.c_str(), 1);
        std::string profile = m_path + "/VELLUM.INI";
        // The temporary stream is closed at the end of this statement, so the text is written
        // before the time is set below; a later write would move the time back to now.
        std::ofstream(profile, std::ios::binary) << kProfile;
        // The profile was last written when the editor last exited.
        auto lastExit = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(profile, lastExit);
    }
    // Runs when the benchmark function returns, so each run of the function starts from an
    // unchanged sample.
    ~ProfileDirectory() { std::filesystem::remove_all(m_path); }

private:
    std::string m_path;
};

// Makes 42 reads: 6 from Settings, 4 recent files, 6 for each of the 4 font sections, and 8 from
// PageSetup. The results are added up and returned so that the caller has a value that depends on
// every read.
int ReadStartupSettings() {
    // Shared by all string reads; each may overwrite it, and only the returned values are used.
    char buf[260];
    int sum = 0;
    for (const char* key : kSettingsKeys)
        sum += GetPrivateProfileInt("Settings", key, 0, "VELLUM.INI");
    sum += GetPrivateProfileString("Settings", "WindowPos", "", buf, sizeof buf, "VELLUM.INI");
    for (int i = 1; i <= 4; ++i) {
        // Gives File1 to File4, the names used in the sample.
        std::string key = "File" + std::to_string(i);
        sum += GetPrivateProfileString("Recent File List", key.c_str(), "", buf, sizeof buf,
                                       "VELLUM.INI");
    }
    for (const char* section : kFontSections) {
        for (const char* key : kFontKeys)
            sum += GetPrivateProfileInt(section, key, 0, "VELLUM.INI");
        sum +=
            GetPrivateProfileString(section, "FaceName", "System", buf, sizeof buf, "VELLUM.INI");
    }
    for (const char* key : kPageSetupStrings)
        sum += GetPrivateProfileString("PageSetup", key, "", buf, sizeof buf, "VELLUM.INI");
    for (const char* key : kMargins)
        sum += GetPrivateProfileString("PageSetup", key, "1", buf, sizeof buf, "VELLUM.INI");
    return sum;
}

void BM_ReadStartupSettings(benchmark::State& state) {
    // Created outside the loop, so making and removing the folder is not timed.
    ProfileDirectory dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadStartupSettings());
}
BENCHMARK(BM_ReadStartupSettings);

// The cost of parsing the file once, which a read without the cache would
// pay on every key.
void BM_ParseProfile(benchmark::State& state) {
    for (auto _ : state) {
        // Built and destroyed in each iteration, so the time includes freeing the parsed profile.
        CProfileFile profile(kProfile);
        benchmark::DoNotOptimize(profile);
    }
}
BENCHMARK(BM_ParseProfile);

void BM_WriteChangedSetting(benchmark::State& state) {
    ProfileDirectory dir;
    int n = 0;
    for (auto _ : state) {
        // Alternates 16, 32, 16 and so on. The sample starts with TabStops=32, so the first write
        // already changes the value, and each later one differs from the write before it; a
        // repeated value would not measure a change.
        std::string value = std::to_string(16 + (n++ % 2) * 16);
        benchmark::DoNotOptimize(
            WritePrivateProfileString("Settings", "TabStops", value.c_str(), "VELLUM.INI"));
    }
}
BENCHMARK(BM_WriteChangedSetting);

} // namespace
