#pragma once
// The stock objects' descriptions and the bitmap description, shared by the
// object classes and the device contexts.

#include "platform/gdi/GdiHandle.h"

// The system font: a bold sans serif with a cell height of 16 screen pixels.
LOGFONT AfxSystemLogFont();
// A memory context's bitmap before one is selected: one black pixel.
HBITMAP AfxDefaultMemoryBitmap();
BITMAP AfxDescribeBitmap(const HGDIOBJ__& bitmap);
// TRUE for the stock fonts, whose height is taken in screen pixels on every device.
bool AfxIsStockFont(HGDIOBJ hObject);
