#pragma once
// Turns a font record into the Qt font that draws it on one device. Heights
// follow the old rule: a negative height is the character height (the em
// size), a positive one the cell height (ascent plus descent), both in the
// device's units; 0 asks for a default size of 10 points.

#include "platform/system/WinTypes.h"

#include <QFont>

class QPaintDevice;

struct FontDevice {
    int nDpiX = 96;
    int nDpiY = 96;
    // Device pixels per logical unit, for mapping modes other than MM_TEXT.
    double dScaleX = 1.0;
    double dScaleY = 1.0;
};

// The font in logical units: drawn with a painter scaled by the device's
// scale, its glyphs have the device size the record asks for. A stock font
// (bStock) has its height in screen pixels at 96 per inch, scaled to the device.
QFont AfxRealizeFont(const LOGFONT& lf, const FontDevice& device, bool bStock = false);

// The cell height (ascent plus descent) and the ascent of a font, rounded
// from its exact metrics as the old devices reported them.
int AfxCellHeight(const QFont& font, QPaintDevice* pDevice);
int AfxAscent(const QFont& font, QPaintDevice* pDevice);
// The width of a text as the sum of its characters' whole-pixel advances,
// so that the widths of the pieces of a line add up to the line's.
int AfxTextAdvance(const QFont& font, QPaintDevice* pDevice, const QString& text);

// A paint device without pixels that measures text at that resolution.
QPaintDevice* AfxMetricsDevice(int nDpiX, int nDpiY);

// The font of a record on the screen, for widgets that show text in it.
QFont AfxScreenFont(const LOGFONT& lf);

// The screen's pixels per inch: 96 unless the display says otherwise.
int AfxScreenDpiX();
int AfxScreenDpiY();
