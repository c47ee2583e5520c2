#include "platform/system/CTime.h"

#include <cstring>
#include <locale.h>
#include <optional>
#include <string>

namespace {

std::optional<time_t> g_testTime;

// The "C" locale as an object of its own, so that formatting never depends on
// or changes the locale of the process.
locale_t CLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// The conversions the time format knows; any other is dropped with its %.
bool IsKnownConversion(char ch) {
    return ch != '\0' && std::strchr("aAbBcdHIjmMpSUwWxXyYzZ%", ch) != nullptr;
}

// Rewrites the format into one the C library reads with exactly the meaning
// above: unknown conversions removed, %c and %z given their forms here.
std::string NormalizeFormat(const char* pszFormat) {
    std::string strFormat;
    for (const char* p = pszFormat; *p != '\0'; ++p) {
        if (*p != '%') {
            strFormat += *p;
            continue;
        }
        char chConversion = *++p;
        if (chConversion == '\0')
            break;
        if (!IsKnownConversion(chConversion))
            continue;
        if (chConversion == 'c')
            strFormat += "%x %X";
        else if (chConversion == 'z')
            strFormat += "%Z";
        else
            (strFormat += '%') += chConversion;
    }
    return strFormat;
}

} // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    struct tm local = {};
    local.tm_year = nYear - 1900;
    local.tm_mon = nMonth - 1;
    local.tm_mday = nDay;
    local.tm_hour = nHour;
    local.tm_min = nMin;
    local.tm_sec = nSec;
    local.tm_isdst = -1;
    m_time = mktime(&local);
}

CTime CTime::GetCurrentTime() {
    return CTime(g_testTime ? *g_testTime : time(nullptr));
}

CString CTime::Format(LPCSTR pszFormat) const {
    // The zone is read again each time, so that a change of TZ takes effect.
    tzset();
    struct tm local;
    if (pszFormat == nullptr || localtime_r(&m_time, &local) == nullptr)
        return CString();
    std::string strFormat = NormalizeFormat(pszFormat);
    // 128 bytes hold 127 characters and the terminating NUL; strftime gives 0
    // for a text that does not fit, and the result is then empty.
    char szBuffer[128];
    size_t nLength = strftime_l(szBuffer, sizeof szBuffer, strFormat.c_str(), &local, CLocale());
    return CString(szBuffer, static_cast<int>(nLength));
}

void SetTestCurrentTime(time_t time) {
    g_testTime = time;
}

void ClearTestCurrentTime() {
    g_testTime.reset();
}
