#include "platform/system/PrivateProfile.h"

#include "platform/system/DosPath.h"
#include "platform/system/File.h"
#include "platform/system/ProfileCache.h"
#include "platform/system/WindowsDirectory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A bare file name lives in the Windows directory. Reading and writing both
// take the host name the path resolves to, so that they meet the same file
// whatever the case of its name on disk; a file that does not exist yet is
// made with the name as given.
std::string ProfilePath(LPCSTR pszFile) {
    std::string_view name(pszFile ? pszFile : "WIN.INI");
    if (name.find_first_of("/\\:") == std::string_view::npos)
        return ResolveDosPath((GetWindowsDirectory().str() + "\\" + std::string(name)).c_str())
            .str();
    return ResolveDosPath(pszFile).str();
}

// Names and values that would change the shape of the file (a line end
// starting a new key or section, an "=" inside a key) cannot be written
// so that they read back, and are refused.
bool CanWrite(LPCSTR pszSection, LPCSTR pszKey, LPCSTR pszValue) {
    auto bad = [](LPCSTR psz, const char* pszForbidden) {
        return psz && std::strpbrk(psz, pszForbidden) != nullptr;
    };
    if (!pszSection || bad(pszSection, "\r\n]"))
        return false;
    if (bad(pszKey, "\r\n=") || (pszKey && (*pszKey == '[' || *pszKey == ';')))
        return false;
    return !bad(pszValue, "\r\n");
}

// Copies names as a list of NUL-terminated strings with a final NUL, cut to
// the buffer; returns the bytes copied without the final NUL.
int CopyNameList(const std::vector<std::string>& names, LPSTR pszBuffer, int nSize) {
    std::string list;
    for (const std::string& name : names)
        list += name + '\0';
    if (nSize < 2) {
        pszBuffer[0] = '\0';
        return 0;
    }
    std::size_t n = std::min(list.size(), static_cast<std::size_t>(nSize - 2));
    std::memcpy(pszBuffer, list.data(), n);
    pszBuffer[n] = '\0';
    pszBuffer[n + 1] = '\0';
    return static_cast<int>(n);
}

int CopyValue(std::string_view value, LPSTR pszBuffer, int nSize) {
    std::size_t n = std::min(value.size(), static_cast<std::size_t>(nSize - 1));
    std::memcpy(pszBuffer, value.data(), n);
    pszBuffer[n] = '\0';
    return static_cast<int>(n);
}

// Optional blanks, an optional sign and decimal digits; what follows is
// ignored, and a value without digits is 0.
long ParseInteger(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return 0;
    bool bNegative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), 0x7FFFFFFFL);
    return bNegative ? -value : value;
}

bool SaveProfile(const std::string& path, const CProfileFile& profile) {
    std::string text = profile.GetText();
    CReplaceFile file;
    if (!file.Open(path.c_str()))
        return false;
    try {
        file.Write(text.data(), text.size());
        file.Commit();
    } catch (CFileException* e) {
        delete e;
        return false;
    }
    ProfileCache().Store(path, profile);
    return true;
}

} // namespace

UINT GetPrivateProfileInt(LPCSTR pszSection, LPCSTR pszKey, int nDefault, LPCSTR pszFile) {
    std::shared_ptr<const CProfileFile> profile = ProfileCache().Load(ProfilePath(pszFile));
    std::string value;
    if (!profile || !pszSection || !pszKey || !profile->Lookup(pszSection, pszKey, &value) ||
        value.empty())
        return static_cast<UINT>(nDefault);
    // The result is cut to 16 bits, as the system's integers were.
    return static_cast<UINT>(ParseInteger(value) & 0xFFFF);
}

int GetPrivateProfileString(LPCSTR pszSection, LPCSTR pszKey, LPCSTR pszDefault, LPSTR pszBuffer,
                            int nSize, LPCSTR pszFile) {
    if (!pszBuffer || nSize <= 0)
        return 0;
    std::shared_ptr<const CProfileFile> profile = ProfileCache().Load(ProfilePath(pszFile));
    if (!pszSection)
        return CopyNameList(profile ? profile->GetSectionNames() : std::vector<std::string>{},
                            pszBuffer, nSize);
    if (!pszKey)
        return CopyNameList(profile ? profile->GetKeyNames(pszSection) : std::vector<std::string>{},
                            pszBuffer, nSize);
    std::string value;
    if (!profile || !profile->Lookup(pszSection, pszKey, &value))
        value = pszDefault ? pszDefault : "";
    return CopyValue(value, pszBuffer, nSize);
}

BOOL WritePrivateProfileString(LPCSTR pszSection, LPCSTR pszKey, LPCSTR pszValue, LPCSTR pszFile) {
    if (!CanWrite(pszSection, pszKey, pszValue))
        return FALSE;
    std::string path = ProfilePath(pszFile);
    std::shared_ptr<const CProfileFile> loaded = ProfileCache().Load(path);
    // A file that exists but cannot be read must not be replaced by one that
    // holds only the new key.
    if (!loaded)
        return FALSE;
    CProfileFile profile = *loaded;
    if (!pszKey)
        profile.RemoveSection(pszSection);
    else if (!pszValue)
        profile.RemoveKey(pszSection, pszKey);
    else
        profile.SetValue(pszSection, pszKey, pszValue);
    // An unchanged file is not rewritten, so that a read-only file is only
    // touched when a setting really changes.
    if (profile.GetText() == loaded->GetText())
        return TRUE;
    return SaveProfile(path, profile) ? TRUE : FALSE;
}
