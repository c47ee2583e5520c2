#pragma once
// Converts a font record between the resolutions of two devices.

#include "platform/system/WinTypes.h"

class CDC;

// Height and width are scaled by the "to" device's pixels per inch over the
// "from" device's (vertical for the height, horizontal for the width),
// rounded to the nearest integer; 0 stays 0 and a sign is kept.
void ScaleFontToDevice(LOGFONT& lf, CDC* pdcFrom, CDC* pdcTo);
