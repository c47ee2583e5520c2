/*
 * Rescales a font record through MulDiv: a height of -13 at 96 pixels per inch becomes -81 at 600.
 */
#include "docview/ScaleFont.h"

#include "platform/gdi/DC.h"
#include "platform/system/MulDiv.h"

void ScaleFontToDevice(LOGFONT& lf, CDC* pdcFrom, CDC* pdcTo) {
    lf.lfHeight = static_cast<INT16>(
        MulDiv(lf.lfHeight, pdcTo->GetDeviceCaps(LOGPIXELSY), pdcFrom->GetDeviceCaps(LOGPIXELSY)));
    lf.lfWidth = static_cast<INT16>(
        MulDiv(lf.lfWidth, pdcTo->GetDeviceCaps(LOGPIXELSX), pdcFrom->GetDeviceCaps(LOGPIXELSX)));
}
