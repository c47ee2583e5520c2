#pragma once
// The glyph widths of a composite font, as its descendant font's /W array
// and default width /DW give them: in thousandths of the text size, by
// character identifier.

#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <optional>

class PdfFontWidths {
public:
    // The widths of a descendant font, or nothing when they are damaged.
    static std::optional<PdfFontWidths> FromFont(QPDFObjectHandle cidFont);

    double Width(int nCid) const;
    void SetWidth(int nCid, double dWidth) { m_widths[nCid] = dWidth; }
    // The widths as a /W array: each group of consecutive identifiers as
    // its first identifier and the list of their widths.
    QPDFObjectHandle ToArray() const;

private:
    bool ReadArray(QPDFObjectHandle array);

    std::map<int, double> m_widths;
    double m_dDefault = 1000;
};
