#pragma once
// Font records in the profile: six keys in a section named after the setting.

#include "platform/system/WinTypes.h"

// Fills the record from the section; with a height of 0 nothing else is read
// and the other fields keep what they held.
void ReadFontSetting(LPCSTR pszSection, LOGFONT& lf);

// Writes the keys that differ from the as-loaded twin, then makes the twin
// equal to the record.
void WriteFontSetting(LPCSTR pszSection, const LOGFONT& lf, LOGFONT& lfLoaded);
