#pragma once
// How far the runs of one font at one size move from each glyph to the
// next, and the widths that let the font's own advances place them: each
// glyph's most frequent move. A run shown with those widths needs no
// correction between glyphs, except where it moves otherwise.

#include "platform/pdf/PdfFontWidths.h"
#include "platform/pdf/PdfGlyphRun.h"

#include <map>

class PdfGlyphAdvances {
public:
    void Add(const PdfGlyphRun& run);
    // The font's widths with each glyph's most frequent move in place of
    // its own; glyphs never followed by another keep theirs.
    PdfFontWidths Applied(PdfFontWidths widths) const;

private:
    // Each glyph's moves, told apart to a ten-thousandth of a thousandth of
    // the size: how often each came and its exact value.
    struct Move {
        int nCount = 0;
        double dExact = 0;
    };
    std::map<int, std::map<long long, Move>> m_moves;
};
