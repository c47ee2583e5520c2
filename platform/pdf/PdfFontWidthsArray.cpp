#include "platform/pdf/PdfFontWidthsArray.h"

#include "platform/pdf/PdfNumber.h"

namespace {

// Identifiers of a composite font are two bytes; a range that claims more
// is damaged, and would only make the map huge.
constexpr int kLastCid = 0xFFFF;

// Widths are written to ten places, the precision PdfGlyphAdvances gives
// the widths that stand for moves.
constexpr int kDecimals = 10;

bool IsCid(QPDFObjectHandle item) {
    return item.isInteger() && item.getIntValue() >= 0 && item.getIntValue() <= kLastCid;
}

bool ReadArray(QPDFObjectHandle array, PdfFontWidths& widths) {
    if (!array.isArray())
        return false;
    std::vector<QPDFObjectHandle> items = array.getArrayAsVector();
    for (std::size_t i = 0; i < items.size();) {
        if (!IsCid(items[i]) || i + 1 >= items.size())
            return false;
        const int nFirst = items[i].getIntValueAsInt();
        if (items[i + 1].isArray()) {
            // c [w1 w2 ...]: the widths of c, c + 1, ...
            std::vector<QPDFObjectHandle> list = items[i + 1].getArrayAsVector();
            if (nFirst + static_cast<long long>(list.size()) - 1 > kLastCid)
                return false;
            for (std::size_t k = 0; k < list.size(); ++k) {
                if (!list[k].isNumber())
                    return false;
                widths.SetWidth(nFirst + static_cast<int>(k), list[k].getNumericValue());
            }
            i += 2;
            continue;
        }
        // c_first c_last w: one width for the whole range.
        if (i + 2 >= items.size() || !IsCid(items[i + 1]) || !items[i + 2].isNumber() ||
            items[i + 1].getIntValue() < nFirst)
            return false;
        for (int nCid = nFirst; nCid <= items[i + 1].getIntValueAsInt(); ++nCid)
            widths.SetWidth(nCid, items[i + 2].getNumericValue());
        i += 3;
    }
    return true;
}

} // namespace

std::optional<PdfFontWidths> PdfFontWidthsOf(QPDFObjectHandle cidFont) {
    PdfFontWidths widths;
    if (!cidFont.isDictionary())
        return std::nullopt;
    QPDFObjectHandle dw = cidFont.getKey("/DW");
    if (dw.isNumber())
        widths.SetDefault(dw.getNumericValue());
    else if (!dw.isNull())
        return std::nullopt;
    QPDFObjectHandle w = cidFont.getKey("/W");
    if (!w.isNull() && !ReadArray(w, widths))
        return std::nullopt;
    return widths;
}

QPDFObjectHandle PdfWidthsArray(const PdfFontWidths& widths) {
    QPDFObjectHandle array = QPDFObjectHandle::newArray();
    QPDFObjectHandle group;
    int nNext = -1;
    for (const auto& [nCid, dWidth] : widths.Listed()) {
        if (nCid != nNext) {
            array.appendItem(QPDFObjectHandle::newInteger(nCid));
            group = array.appendItemAndGetNew(QPDFObjectHandle::newArray());
        }
        group.appendItem(QPDFObjectHandle::newReal(PdfNumber(dWidth, kDecimals)));
        nNext = nCid + 1;
    }
    return array;
}
