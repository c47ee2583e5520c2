#pragma once
// The glyph widths of a composite font, as its descendant font's /W array
// and default width /DW give them: in thousandths of the text size, by
// character identifier.

#include <map>

class PdfFontWidths {
public:
    double Width(int nCid) const {
        const auto it = m_widths.find(nCid);
        return it != m_widths.end() ? it->second : m_dDefault;
    }
    void SetWidth(int nCid, double dWidth) { m_widths[nCid] = dWidth; }
    void SetDefault(double dWidth) { m_dDefault = dWidth; }
    // The widths listed, by identifier; the others are the default.
    const std::map<int, double>& Listed() const { return m_widths; }

private:
    std::map<int, double> m_widths;
    double m_dDefault = 1000;
};
