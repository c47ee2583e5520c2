// Feeds arbitrary bytes as VELLUM.INI to the readers of the settings in it:
// the numbers of the private profile, the "WindowPos" record of the main
// window and the font records. Each input is written to a private Windows
// directory and read through the profile calls the editor makes.

#include "app/MainFrame.h"
#include "docview/FontSetting.h"

#include "platform/framework/WinApp.h"
#include "platform/system/PrivateProfile.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string g_strProfile;

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char szDir[] = "/tmp/vellum-settings-fuzz-XXXXXX";
    Check(mkdtemp(szDir) != nullptr);
    setenv("VELLUM_WINDIR", szDir, 1);
    g_strProfile = std::string(szDir) + "/VELLUM.INI";
    AfxGetApp()->SetExeName("VELLUM");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    // A new file each time, so that the profile cache reads it again.
    const std::string strTemp = g_strProfile + ".new";
    std::ofstream(strTemp, std::ios::binary)
        .write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    Check(std::rename(strTemp.c_str(), g_strProfile.c_str()) == 0);

    GetPrivateProfileInt("Settings", "TabStops", 32, "VELLUM.INI");
    char szBuffer[16];
    const int nCopied = GetPrivateProfileString("Settings", "WordWrap", "", szBuffer,
                                                sizeof szBuffer, "VELLUM.INI");
    Check(nCopied >= 0 && nCopied < static_cast<int>(sizeof szBuffer) && szBuffer[nCopied] == 0);

    CMainFrame frame;
    WINDOWPLACEMENT wp{};
    frame.LoadWindowPlacement(wp);

    LOGFONT lf{};
    ReadFontSetting("Font", lf);
    Check(lf.lfFaceName[LF_FACESIZE - 1] == '\0');
    return 0;
}
