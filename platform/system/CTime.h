#pragma once
// A point in time, counted in seconds as the C library counts them, shown in
// local time.

#include "platform/system/CString.h"

#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(time_t time) : m_time(time) {}
    // A local date and time; the daylight-saving rule in force at that moment applies.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    // The system clock, or the test clock while one is set.
    static CTime GetCurrentTime();

    time_t GetTime() const { return m_time; }

    // The time in local time through strftime in the "C" locale, whatever the
    // user's locale, with the conversions %a %A %b %B %c %d %H %I %j %m %M %p
    // %S %U %w %W %x %X %y %Y %z %Z and %%. A % before any other character
    // produces nothing and drops that character. %c is "%x %X", and %z gives
    // the zone's name as %Z does. The text is empty when it would be longer
    // than 127 characters or the time has no local form.
    CString Format(LPCSTR pszFormat) const;

    friend bool operator==(const CTime&, const CTime&) = default;

private:
    time_t m_time = 0;
};

// The test clock: while set, GetCurrentTime returns this time instead of the
// system's. A test sets it in its fixture and clears it afterwards.
void SetTestCurrentTime(time_t time);
void ClearTestCurrentTime();
