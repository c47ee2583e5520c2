#pragma once
// The font of a dialog made from a template, and its dialog base units.

#include "platform/framework/DialogTemplate.h"

#include <QFont>
#include <QString>

struct DialogFont {
    QFont font;     // the controls' font
    int nBaseUnitX; // pixels per 4 horizontal dialog units
    int nBaseUnitY; // pixels per 8 vertical dialog units
};

// The base units are those of the template's font at its size (a template
// without a font has the system font), substituted as every font is. The
// substitute face is wider than the old raster faces for the same size, so
// the controls get the largest size of it, down to three quarters of the
// template's, at which every static text of the template, word-wrapped as the
// control wraps it, fits the place the template gives it.
DialogFont AfxDialogFont(const DialogResource& dialog);

// A static control's text as it shows: "&x" is x underlined, "&&" one '&'.
QString AfxShownText(const QString& text, BOOL bNoPrefix);
