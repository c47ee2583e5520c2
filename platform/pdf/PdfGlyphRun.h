#pragma once
// A text object as the printer's PDF writer draws a run of glyphs: the
// font, the text matrix and other text state first, then every glyph moved
// to on its own ("dx dy Td <glyph> Tj"), all of them on one baseline. The
// moves are the run's layout; the font's widths play no part in it.

#include "platform/pdf/PdfOperations.h"

#include <optional>
#include <vector>

struct PdfGlyphRun {
    // The text object at operations[nBegin] ("BT") when it is such a run;
    // nEnd is then the index of its "ET".
    static std::optional<PdfGlyphRun> At(const std::vector<PdfOperation>& operations,
                                         std::size_t nBegin, std::size_t& nEnd);

    // The state operations before the first glyph, "Tf" among them.
    std::vector<PdfOperation> setup;
    std::size_t nFontOperation = 0; // setup[nFontOperation] is the "Tf"
    std::string strFont;            // the font's resource name
    double dSize = 0;
    // The first glyph's move, as written.
    PdfOperation firstMove;
    // The glyphs' codes (two-byte identifiers) and the move from each to
    // the next, in thousandths of the text size.
    std::vector<int> glyphs;
    std::vector<double> advances;
};
