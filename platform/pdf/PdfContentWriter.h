#pragma once
// Writes a page's operations back as content that draws the same, in
// fewer bytes:
// - a run of glyphs (PdfGlyphRun) becomes one string of its glyphs, shown
//   with widths that equal the run's moves, with a correction only where a
//   glyph moves otherwise;
// - a rectangle drawn as a path to clip to becomes a rectangle operator;
// - a saved state that is restored before anything is drawn in it, with
//   everything set inside it, is left out.

#include "platform/pdf/PdfFontWidths.h"
#include "platform/pdf/PdfGlyphRun.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The font a run is shown with: its resource name on the page and its
// widths. A run without one is written as it was.
struct PdfRunFont {
    std::string strName;
    const PdfFontWidths* pWidths = nullptr;
};
using PdfRunFontFinder = std::function<std::optional<PdfRunFont>(const PdfGlyphRun&)>;

class PdfContentWriter {
public:
    explicit PdfContentWriter(PdfRunFontFinder findFont) : m_findFont(std::move(findFont)) {}

    std::string Write(const std::vector<PdfOperation>& operations);

private:
    void Drawn();
    void Save();
    void Restore();
    void AppendRun(const PdfGlyphRun& run, const PdfRunFont& font);
    bool AppendRectangleClip(const std::vector<PdfOperation>& operations, std::size_t nBegin,
                             std::size_t& nEnd);

    PdfRunFontFinder m_findFont;
    std::string m_text;
    // Each saved state still open: where it starts in the text, and whether
    // everything since has only set state.
    struct SavedState {
        std::size_t nOffset;
        bool bInert;
    };
    std::vector<SavedState> m_saved;
};
