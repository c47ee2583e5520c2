#include "platform/pdf/PdfContentWriter.h"

#include "platform/pdf/PdfNumber.h"

#include <cmath>
#include <set>

namespace {

// Operators that set state or build a path, clip or not, without drawing:
// inside a saved state that is restored next, they change nothing.
bool IsInert(std::string_view strOperator) {
    static const std::set<std::string_view> inert = {
        "w",  "J",   "j", "M", "d",  "ri", "i",  "gs", "cm", "CS", "cs", "SC", "SCN",
        "sc", "scn", "G", "g", "RG", "rg", "K",  "k",  "m",  "l",  "c",  "v",  "y",
        "h",  "re",  "n", "W", "W*", "Tc", "Tw", "Tz", "TL", "Tf", "Tr", "Ts"};
    return inert.contains(strOperator);
}

// A string of two-byte codes as a literal string. Its bytes go as they
// are but for the delimiters and the line ends, which readers would
// otherwise take as markup or change.
std::string LiteralOf(const std::vector<int>& codes, std::size_t nBegin, std::size_t nEnd) {
    std::string text = "(";
    for (std::size_t i = nBegin; i < nEnd; ++i) {
        for (const int nByte : {codes[i] >> 8, codes[i] & 0xFF}) {
            const char ch = static_cast<char>(nByte);
            if (ch == '(' || ch == ')' || ch == '\\')
                text += '\\';
            if (ch == '\r')
                text += "\\r";
            else if (ch == '\n')
                text += "\\n";
            else
                text += ch;
        }
    }
    return text + ')';
}

bool IsPoint(const PdfOperation& operation, std::string_view strOperator) {
    // Coordinates past a billion are no page's, and would not round back.
    const auto small = [](const PdfOperand& operand) {
        return operand.IsInteger() && std::abs(operand.dNumber) < 1e9;
    };
    return operation.strOperator == strOperator && operation.operands.size() == 2 &&
           small(operation.operands[0]) && small(operation.operands[1]);
}

} // namespace

std::string PdfContentWriter::Write(const std::vector<PdfOperation>& operations) {
    m_text.clear();
    m_saved.clear();
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const PdfOperation& operation = operations[i];
        std::size_t nEnd = i;
        if (operation.strOperator == "BT") {
            if (std::optional<PdfGlyphRun> run = PdfGlyphRun::At(operations, i, nEnd)) {
                if (std::optional<PdfRunFont> font = m_findFont(*run)) {
                    AppendRun(*run, *font);
                    i = nEnd;
                    continue;
                }
            }
        }
        if (operation.strOperator == "m" && AppendRectangleClip(operations, i, nEnd)) {
            i = nEnd;
        } else if (operation.strOperator == "q") {
            Save();
        } else if (operation.strOperator == "Q") {
            Restore();
        } else {
            AppendPdfOperation(m_text, operation);
            if (!IsInert(operation.strOperator))
                Drawn();
        }
    }
    return std::move(m_text);
}

// Whatever draws makes every saved state around it one to keep.
void PdfContentWriter::Drawn() {
    if (!m_saved.empty())
        m_saved.back().bInert = false;
}

void PdfContentWriter::Save() {
    m_saved.push_back({m_text.size(), true});
    m_text += "q\n";
}

void PdfContentWriter::Restore() {
    if (m_saved.empty()) {
        m_text += "Q\n";
        return;
    }
    const SavedState saved = m_saved.back();
    m_saved.pop_back();
    if (saved.bInert) {
        m_text.resize(saved.nOffset);
        return;
    }
    m_text += "Q\n";
    Drawn();
}

// The run from its first glyph's place: its glyphs in strings, split where
// a glyph moves other than its width says, with the difference between.
void PdfContentWriter::AppendRun(const PdfGlyphRun& run, const PdfRunFont& font) {
    m_text += "BT\n";
    for (std::size_t i = 0; i < run.setup.size(); ++i) {
        if (i != run.nFontOperation) {
            AppendPdfOperation(m_text, run.setup[i]);
            continue;
        }
        m_text += font.strName;
        m_text += ' ';
        m_text += run.setup[i].operands[1].text;
        m_text += " Tf\n";
    }
    AppendPdfOperation(m_text, run.firstMove);
    std::string shown;
    std::size_t nStart = 0;
    for (std::size_t i = 0; i < run.advances.size(); ++i) {
        const double dCorrection = font.pWidths->Width(run.glyphs[i]) - run.advances[i];
        if (std::abs(dCorrection) < 0.0005)
            continue;
        shown += LiteralOf(run.glyphs, nStart, i + 1) + PdfNumber(dCorrection, 6);
        nStart = i + 1;
    }
    shown += LiteralOf(run.glyphs, nStart, run.glyphs.size());
    m_text += nStart == 0 ? shown + " Tj\n" : '[' + shown + "] TJ\n";
    m_text += "ET\n";
    Drawn();
}

// "x0 y0 m x1 y0 l x1 y1 l x0 y1 l x0 y0 l h" ending in a clip and no
// painting, as a rectangle: the same region.
bool PdfContentWriter::AppendRectangleClip(const std::vector<PdfOperation>& operations,
                                           std::size_t nBegin, std::size_t& nEnd) {
    if (nBegin + 7 >= operations.size())
        return false;
    const PdfOperation* op = &operations[nBegin];
    if (!IsPoint(op[0], "m"))
        return false;
    const double x0 = op[0].operands[0].dNumber;
    const double y0 = op[0].operands[1].dNumber;
    if (!IsPoint(op[1], "l") || !IsPoint(op[2], "l") || op[1].operands[1].dNumber != y0)
        return false;
    const double x1 = op[1].operands[0].dNumber;
    const double y1 = op[2].operands[1].dNumber;
    const auto at = [](const PdfOperation& operation, double x, double y) {
        return IsPoint(operation, "l") && operation.operands[0].dNumber == x &&
               operation.operands[1].dNumber == y;
    };
    if (op[2].operands[0].dNumber != x1 || !at(op[3], x0, y1) || !at(op[4], x0, y0) ||
        op[5].strOperator != "h" || !op[5].operands.empty() ||
        (op[6].strOperator != "W" && op[6].strOperator != "W*") || !op[6].operands.empty() ||
        op[7].strOperator != "n" || !op[7].operands.empty())
        return false;
    nEnd = nBegin + 7;
    const auto whole = [](double d) { return std::to_string(std::llround(d)); };
    m_text += whole(x0) + ' ' + whole(y0) + ' ' + whole(x1 - x0) + ' ' + whole(y1 - y0) + " re\n";
    m_text += op[6].strOperator;
    m_text += "\nn\n";
    return true;
}
