#pragma once
// Icons from the program's icon resources. A loaded icon belongs to the
// system and lives as long as the program; loading it again gives the same
// handle.

#include "platform/gdi/WinGdi.h"

// The icon resource of that number, or 0 when there is none or its data is
// not an image.
HICON LoadIcon(UINT nIDResource);
