#include "platform/system/RegistrationDatabase.h"

#include "platform/system/DosPath.h"
#include "platform/system/ReplaceFile.h"
#include "platform/system/SettingsFile.h"
#include "platform/system/WindowsDirectory.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kFileName[] = "REG.DAT";
constexpr char kHeader[] = "REGEDIT";
constexpr std::string_view kRoot = "HKEY_CLASSES_ROOT\\";
constexpr std::string_view kSeparator = " = ";

// One line of the file: a key with its value, or a line that is not one
// (kept as it was, so that nothing a person wrote there is lost).
struct RegLine {
    std::string strKey; // empty for a line that is not a key
    std::string strValue;
    std::string strRaw;
};

struct RegFile {
    std::vector<RegLine> lines;
};

std::string Fold(std::string_view s) {
    std::string folded(s);
    std::transform(folded.begin(), folded.end(), folded.begin(), AnsiLower);
    return folded;
}

// A key is a path of non-empty names separated by single backslashes. The
// separator of the file's lines cannot be part of one.
bool IsValidKey(std::string_view key) {
    if (key.empty() || key.front() == '\\' || key.back() == '\\')
        return false;
    if (key.find("\\\\") != std::string_view::npos ||
        key.find(kSeparator) != std::string_view::npos)
        return false;
    return key.find_first_of("\r\n", 0) == std::string_view::npos;
}

RegLine ParseLine(const std::string& line) {
    std::string_view text(line);
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    RegLine parsed;
    parsed.strRaw = line;
    auto sep = text.find(kSeparator);
    if (text.substr(0, kRoot.size()) != kRoot || sep == std::string_view::npos)
        return parsed;
    std::string_view key = text.substr(kRoot.size(), sep - kRoot.size());
    if (!IsValidKey(key))
        return parsed;
    parsed.strKey = key;
    parsed.strValue = text.substr(sep + kSeparator.size());
    return parsed;
}

// Read and written under the one host name the path resolves to, whatever
// the case of the file's name on disk.
std::string DatabasePath() {
    return ResolveDosPath((std::string(GetWindowsDirectory()) + "\\" + kFileName).c_str()).str();
}

// A missing file is an empty database; any other failure to read is an error.
LONG ReadDatabase(RegFile* pFile) {
    std::string text;
    if (int osError = ReadSettingsFile(DatabasePath(), &text); osError != 0)
        return osError == ENOENT ? ERROR_SUCCESS : ERROR_CANTREAD;
    std::istringstream in(text);
    std::string line;
    bool bFirst = true;
    while (std::getline(in, line)) {
        bool bHeader = bFirst && (line == kHeader || line == std::string(kHeader) + "\r");
        bFirst = false;
        if (!bHeader)
            pFile->lines.push_back(ParseLine(line));
    }
    return ERROR_SUCCESS;
}

LONG WriteDatabase(const RegFile& file) {
    std::string text = std::string(kHeader) + "\n";
    for (const RegLine& line : file.lines)
        text += line.strKey.empty() ? line.strRaw + "\n"
                                    : std::string(kRoot) + line.strKey + std::string(kSeparator) +
                                          line.strValue + "\n";
    CReplaceFile out;
    if (!out.Open(DatabasePath().c_str()))
        return ERROR_CANTWRITE;
    try {
        out.Write(text.data(), text.size());
        out.Commit();
    } catch (CFileException* e) {
        delete e;
        return ERROR_CANTWRITE;
    }
    return ERROR_SUCCESS;
}

RegLine* FindKey(RegFile& file, std::string_view key) {
    std::string folded = Fold(key);
    for (RegLine& line : file.lines)
        if (!line.strKey.empty() && Fold(line.strKey) == folded)
            return &line;
    return nullptr;
}

// A key that was never given a value still exists when one below it has one.
bool HasSubKeys(const RegFile& file, std::string_view key) {
    std::string prefix = Fold(key) + "\\";
    return std::any_of(file.lines.begin(), file.lines.end(), [&prefix](const RegLine& line) {
        return Fold(line.strKey).rfind(prefix, 0) == 0;
    });
}

// The database held in memory while an update is under way.
struct PendingUpdate {
    int nDepth = 0;
    bool bLoaded = false;
    bool bChanged = false;
    RegFile file;
};

PendingUpdate& Pending() {
    static PendingUpdate pending;
    return pending;
}

// The database to read or change: the update's copy, or the file's.
LONG LoadDatabase(RegFile* pLocal, RegFile** ppFile) {
    PendingUpdate& pending = Pending();
    if (pending.nDepth == 0) {
        *ppFile = pLocal;
        return ReadDatabase(pLocal);
    }
    if (!pending.bLoaded) {
        pending.file = {};
        if (LONG lResult = ReadDatabase(&pending.file); lResult != ERROR_SUCCESS)
            return lResult;
        pending.bLoaded = true;
    }
    *ppFile = &pending.file;
    return ERROR_SUCCESS;
}

} // namespace

CRegistrationUpdate::CRegistrationUpdate() {
    ++Pending().nDepth;
}

CRegistrationUpdate::~CRegistrationUpdate() {
    PendingUpdate& pending = Pending();
    if (--pending.nDepth > 0)
        return;
    if (pending.bChanged)
        WriteDatabase(pending.file);
    pending = {};
}

LONG RegSetValue(HKEY hKey, LPCSTR lpszSubKey, DWORD dwType, LPCSTR lpszData, DWORD cbData) {
    if (hKey != HKEY_CLASSES_ROOT || dwType != REG_SZ || !lpszData)
        return ERROR_INVALID_PARAMETER;
    if (!lpszSubKey || !IsValidKey(lpszSubKey))
        return ERROR_BADKEY;
    std::string value(lpszData, strnlen(lpszData, cbData));
    if (value.find_first_of("\r\n") != std::string::npos)
        return ERROR_INVALID_PARAMETER;
    RegFile local;
    RegFile* pFile = nullptr;
    if (LONG lResult = LoadDatabase(&local, &pFile); lResult != ERROR_SUCCESS)
        return lResult;
    // An unchanged value leaves the file as it is: no write, no new inode.
    RegLine* pLine = FindKey(*pFile, lpszSubKey);
    if (pLine && pLine->strValue == value)
        return ERROR_SUCCESS;
    if (pLine)
        pLine->strValue = value;
    else
        pFile->lines.push_back({lpszSubKey, value, {}});
    if (pFile != &local) {
        Pending().bChanged = true;
        return ERROR_SUCCESS;
    }
    return WriteDatabase(local);
}

LONG RegQueryValue(HKEY hKey, LPCSTR lpszSubKey, LPSTR lpszValue, LONG* lpcb) {
    if (hKey != HKEY_CLASSES_ROOT || !lpszValue || !lpcb || *lpcb <= 0)
        return ERROR_INVALID_PARAMETER;
    if (!lpszSubKey || !IsValidKey(lpszSubKey))
        return ERROR_BADKEY;
    RegFile local;
    RegFile* pFile = nullptr;
    if (LONG lResult = LoadDatabase(&local, &pFile); lResult != ERROR_SUCCESS)
        return lResult;
    std::string value;
    if (const RegLine* pLine = FindKey(*pFile, lpszSubKey))
        value = pLine->strValue;
    else if (!HasSubKeys(*pFile, lpszSubKey))
        return ERROR_BADKEY;
    std::size_t nCopy = std::min(value.size(), static_cast<std::size_t>(*lpcb - 1));
    std::memcpy(lpszValue, value.data(), nCopy);
    lpszValue[nCopy] = '\0';
    *lpcb = static_cast<LONG>(nCopy + 1);
    return ERROR_SUCCESS;
}

CString AfxGetRegistrationDatabasePath() {
    return CString(DatabasePath());
}
