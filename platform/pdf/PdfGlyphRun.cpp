#include "platform/pdf/PdfGlyphRun.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double kFarthest = 1e6;

bool IsMove(const PdfOperation& operation) {
    return operation.strOperator == "Td" && operation.operands.size() == 2 &&
           operation.operands[0].kind == PdfOperand::Kind::Number &&
           operation.operands[1].kind == PdfOperand::Kind::Number;
}

// A "Tj" of one two-byte code.
std::optional<int> GlyphOf(const PdfOperation& operation) {
    if (operation.strOperator != "Tj" || operation.operands.size() != 1 ||
        operation.operands[0].kind != PdfOperand::Kind::String)
        return std::nullopt;
    const std::string code = operation.operands[0].Bytes();
    if (code.size() != 2)
        return std::nullopt;
    return static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1]);
}

// The state a run may set before its glyphs; anything else (showing text
// otherwise, moving to lines, painting) leaves the text object as it is.
bool IsSetup(std::string_view strOperator) {
    return strOperator == "Tf" || strOperator == "Tm" || strOperator == "Tr" ||
           strOperator == "Ts" || strOperator == "w" || strOperator == "gs" ||
           strOperator == "cs" || strOperator == "CS" || strOperator == "sc" ||
           strOperator == "scn" || strOperator == "SC" || strOperator == "SCN" ||
           strOperator == "g" || strOperator == "G" || strOperator == "rg" || strOperator == "RG" ||
           strOperator == "k" || strOperator == "K";
}

} // namespace

std::optional<PdfGlyphRun> PdfGlyphRun::At(const std::vector<PdfOperation>& operations,
                                           std::size_t nBegin, std::size_t& nEnd) {
    if (nBegin >= operations.size() || operations[nBegin].strOperator != "BT")
        return std::nullopt;
    PdfGlyphRun run;
    bool bFont = false;
    std::size_t i = nBegin + 1;
    for (; i < operations.size() && operations[i].strOperator != "Td"; ++i) {
        const PdfOperation& operation = operations[i];
        if (!IsSetup(operation.strOperator))
            return std::nullopt;
        if (operation.strOperator == "Tf") {
            if (bFont || operation.operands.size() != 2 ||
                operation.operands[0].kind != PdfOperand::Kind::Name ||
                operation.operands[1].kind != PdfOperand::Kind::Number ||
                operation.operands[1].dNumber <= 0)
                return std::nullopt;
            bFont = true;
            run.nFontOperation = run.setup.size();
            run.strFont = operation.operands[0].text;
            run.dSize = operation.operands[1].dNumber;
        }
        run.setup.push_back(operation);
    }
    for (; i + 1 < operations.size() && IsMove(operations[i]); i += 2) {
        const std::optional<int> glyph = GlyphOf(operations[i + 1]);
        if (!glyph)
            return std::nullopt;
        if (run.glyphs.empty()) {
            run.firstMove = operations[i];
        } else {
            // Every glyph after the first stays on the first one's baseline.
            if (operations[i].operands[1].dNumber != 0)
                return std::nullopt;
            // A move of more than a thousand times the size is no layout
            // of text, and would not survive being written as a width.
            const double dAdvance = operations[i].operands[0].dNumber * 1000 / run.dSize;
            if (!(std::abs(dAdvance) < kFarthest))
                return std::nullopt;
            run.advances.push_back(dAdvance);
        }
        run.glyphs.push_back(*glyph);
    }
    if (!bFont || run.glyphs.empty() || i >= operations.size() || operations[i].strOperator != "ET")
        return std::nullopt;
    nEnd = i;
    return run;
}
