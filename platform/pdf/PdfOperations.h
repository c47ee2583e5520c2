#pragma once
// Also read by code built to the 2017 standard (see CMakeLists.txt).
//
// A page's content as its list of operations: each operator with the
// operands before it, each operand kept as written so that what is not
// rewritten goes back unchanged. The operations refer to the content's
// text, which must outlive them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PdfOperand {
    enum class Kind { Number, Name, String, Array, Keyword };
    Kind kind = Kind::Keyword;
    bool bInteger = false;
    double dNumber = 0;
    std::string_view text; // as written

    bool IsInteger() const { return kind == Kind::Number && bInteger; }
    // A string's bytes, its escapes or hexadecimal digits read.
    std::string Bytes() const;
};

// An operation's operands, kept in its content's list of them.
class PdfOperands {
public:
    PdfOperands() = default;
    PdfOperands(const PdfOperand* pFirst, std::size_t nCount)
        : m_pFirst(pFirst), m_nCount(nCount) {}
    std::size_t size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }
    const PdfOperand& operator[](std::size_t i) const { return m_pFirst[i]; }
    const PdfOperand* begin() const { return m_pFirst; }
    const PdfOperand* end() const { return m_pFirst + m_nCount; }

private:
    const PdfOperand* m_pFirst = nullptr;
    std::size_t m_nCount = 0;
};

struct PdfOperation {
    PdfOperands operands;
    std::string_view strOperator;
};

// The operations of one content, with the operands they refer to.
struct PdfContent {
    std::vector<PdfOperand> operands;
    std::vector<PdfOperation> operations;
};

// The operations of content, or nothing when it holds what nothing here
// rewrites or reads wrongly: an inline image, a dictionary (marked content
// properties), a name with escapes, operands without an operator after
// them, or broken syntax.
std::optional<PdfContent> PdfOperationsOf(std::string_view content);

// Appends an operation as content text: its operands and operator on one line.
void AppendPdfOperation(std::string& text, const PdfOperation& operation);
