#include "platform/pdf/PdfGlyphAdvances.h"

#include <cmath>

namespace {

constexpr double kSteps = 1e4;

// A viewer adds up the widths glyph after glyph where the writer added up
// the moves. The moves put glyphs on whole printer pixels, which are edges
// of the pixels a viewer draws at many resolutions; a width a hair short
// of its move would leave a glyph a pixel left of where the moves put it.
// So each width is rounded up, at the tenth place, past the noise of the
// arithmetic and far below anything a viewer shows.
double WidthFor(double dMove) {
    return std::ceil(dMove * 1e10) / 1e10;
}

} // namespace

void PdfGlyphAdvances::Add(const PdfGlyphRun& run) {
    for (std::size_t i = 0; i < run.advances.size(); ++i) {
        Move& move = m_moves[run.glyphs[i]][std::llround(run.advances[i] * kSteps)];
        ++move.nCount;
        move.dExact = run.advances[i];
    }
}

PdfFontWidths PdfGlyphAdvances::Applied(PdfFontWidths widths) const {
    for (const auto& [nGlyph, moves] : m_moves) {
        auto most = moves.begin();
        for (auto it = moves.begin(); it != moves.end(); ++it)
            if (it->second.nCount > most->second.nCount)
                most = it;
        widths.SetWidth(nGlyph, WidthFor(most->second.dExact));
    }
    return widths;
}
