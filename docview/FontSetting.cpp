/*
 * Keeps a font record in the profile, one key per field. The height decides everything: 0 means no
 * font is set, so reading stops there and writing leaves the other keys alone. Writing compares
 * the record with its as-loaded twin, so an unchanged setting causes no profile write.
 */
#include "docview/FontSetting.h"

#include "platform/framework/WinApp.h"

#include <cstring>

namespace {

const char szHeight[] = "Height";
const char szWeight[] = "Weight";
const char szItalic[] = "Italic";
const char szUnderline[] = "Underline";
const char szPitchAndFamily[] = "PitchAndFamily";
const char szFaceName[] = "FaceName";

// The face name as a string, even when a record fills all 32 bytes.
CString FaceName(const LOGFONT& lf) {
    return CString(lf.lfFaceName, static_cast<int>(strnlen(lf.lfFaceName, LF_FACESIZE)));
}

} // namespace

void ReadFontSetting(LPCSTR pszSection, LOGFONT& lf) {
    CWinApp* pApp = AfxGetApp();
    // The profile returns an unsigned number; the cast brings a negative height back, so 65523
    // becomes -13.
    lf.lfHeight = static_cast<INT16>(pApp->GetProfileInt(pszSection, szHeight, 0));
    if (lf.lfHeight == 0)
        return;
    lf.lfWeight = static_cast<INT16>(pApp->GetProfileInt(pszSection, szWeight, 0));
    lf.lfItalic = LOBYTE(pApp->GetProfileInt(pszSection, szItalic, 0));
    lf.lfUnderline = LOBYTE(pApp->GetProfileInt(pszSection, szUnderline, 0));
    lf.lfPitchAndFamily = LOBYTE(pApp->GetProfileInt(pszSection, szPitchAndFamily, 0));
    CString strFaceName = pApp->GetProfileString(pszSection, szFaceName, "System");
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    std::strncpy(lf.lfFaceName, strFaceName, sizeof lf.lfFaceName);
    // strncpy adds no terminator when the name has 32 characters or more; this cuts such a name to
    // 31.
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
}

void WriteFontSetting(LPCSTR pszSection, const LOGFONT& lf, LOGFONT& lfLoaded) {
    CWinApp* pApp = AfxGetApp();
    if (lf.lfHeight != lfLoaded.lfHeight)
        pApp->WriteProfileInt(pszSection, szHeight, lf.lfHeight);
    if (lf.lfHeight != 0) {
        if (lf.lfWeight != lfLoaded.lfWeight)
            pApp->WriteProfileInt(pszSection, szWeight, lf.lfWeight);
        if (lf.lfItalic != lfLoaded.lfItalic)
            pApp->WriteProfileInt(pszSection, szItalic, lf.lfItalic);
        if (lf.lfUnderline != lfLoaded.lfUnderline)
            pApp->WriteProfileInt(pszSection, szUnderline, lf.lfUnderline);
        if (lf.lfPitchAndFamily != lfLoaded.lfPitchAndFamily)
            pApp->WriteProfileInt(pszSection, szPitchAndFamily, lf.lfPitchAndFamily);
        // The comparison ends at the terminator, so leftover bytes behind a shorter name do not
        // count as a change.
        if (std::strncmp(lf.lfFaceName, lfLoaded.lfFaceName, LF_FACESIZE) != 0)
            pApp->WriteProfileString(pszSection, szFaceName, FaceName(lf));
    }
    // A second call without a change in between then writes nothing.
    lfLoaded = lf;
}
