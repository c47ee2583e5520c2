/*
 * Keeps a text document in step with the byte model and converts between document positions and
 * byte offsets. Apply runs after the model has changed: the old bytes come from m_strShown, the
 * new ones from the model, and m_strShown is brought up to date last. A change inside one line
 * rewrites just its characters, any other one the whole lines around it.
 */
#include "platform/edit/EditMirror.h"

#include "platform/edit/AnsiDisplay.h"
#include "platform/edit/EditText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// A lone CR or LF counts too, since it may form a break with the byte next to it.
bool HasLineByte(std::string_view bytes) {
    return bytes.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// The document and the text are held by address and must outlive the mirror. Nothing is shown
// until Reset is called.
EditMirror::EditMirror(QTextDocument* pDocument, const EditText& text)
    : m_pDocument(pDocument), m_text(text) {}

void EditMirror::Reset() {
    m_strShown = m_text.GetText();
    m_pDocument->setPlainText(DisplayFromBytes(m_strShown, m_text.GetKind()));
}

void EditMirror::Apply(const EditChange& change) {
    if (!change.bChanged)
        return;
    const TextKind kind = m_text.GetKind();
    const std::string& now = m_text.GetText();
    const std::string_view inserted(now.data() + change.nPos, change.nInserted);
    const int nOldEnd = change.nPos + change.nRemoved;
    if (IsPlainChange(change)) {
        // Neither side holds a line break: only the characters in one line change.
        const int nFrom = PositionFromOffset(change.nPos);
        const std::string_view removed =
            std::string_view(m_strShown).substr(change.nPos, change.nRemoved);
        // The removed bytes are a view into m_strShown, so they must be measured before the
        // replace below changes that string.
        Rewrite(nFrom, nFrom + DisplayLength(removed, kind), inserted);
        m_strShown.replace(change.nPos, change.nRemoved, inserted);
        return;
    }
    // Rewrite whole lines, from the start of the old line where the change
    // begins to the first old line break that the change left intact.
    const std::string_view lineBreak = LineBreakOf(kind);
    // Finds the last break that ends at or before the change. In "ab\r\ncd" a change at 5 searches
    // back from 3, finds the break at 2 and gives line start 4. The guard keeps the unsigned
    // subtraction from wrapping near the start.
    const size_t nBreakBefore = change.nPos >= int(lineBreak.size())
                                    ? m_strShown.rfind(lineBreak, change.nPos - lineBreak.size())
                                    : std::string::npos;
    const int nLineStart =
        nBreakBefore == std::string::npos ? 0 : int(nBreakBefore + lineBreak.size());
    size_t nLineEnd = m_strShown.find(lineBreak, nOldEnd);
    if (nLineEnd == std::string::npos)
        nLineEnd = m_strShown.size();
    const std::string_view oldPart(m_strShown.data() + nLineStart, nLineEnd - nLineStart);
    // The bytes before nLineStart are the same in the old and new text, so the model's new line
    // number also names the right old block.
    const int nFrom = m_pDocument->findBlockByNumber(m_text.LineFromOffset(nLineStart)).position();
    const int nTo = nFrom + DisplayLength(oldPart, kind);
    // Removing the first break of "ab\r\ncd\r\nef" gives an old line end of 6 and a new one of 6 +
    // 0 - 2 = 4, so "ab\r\ncd" is rewritten as "abcd".
    const int nNewEnd = static_cast<int>(nLineEnd) + change.nInserted - change.nRemoved;
    Rewrite(nFrom, nTo, std::string_view(now).substr(nLineStart, nNewEnd - nLineStart));
    m_strShown.replace(change.nPos, change.nRemoved, inserted);
}

// A change at the edge of a line break or a character (one that joins or
// parts bytes) changes what its neighbours show, so it is not plain.
bool EditMirror::IsPlainChange(const EditChange& change) const {
    const TextKind kind = m_text.GetKind();
    const std::string& now = m_text.GetText();
    const size_t nPos = static_cast<size_t>(change.nPos);
    const size_t nOldEnd = nPos + static_cast<size_t>(change.nRemoved);
    const size_t nNewEnd = nPos + static_cast<size_t>(change.nInserted);
    // A letter put between CR and LF holds no line byte but still splits the break; the boundary
    // tests catch that.
    return !HasLineByte(std::string_view(m_strShown).substr(nPos, change.nRemoved)) &&
           !HasLineByte(std::string_view(now).substr(nPos, change.nInserted)) &&
           IsTextBoundary(m_strShown, nPos, kind) && IsTextBoundary(m_strShown, nOldEnd, kind) &&
           IsTextBoundary(now, nPos, kind) && IsTextBoundary(now, nNewEnd, kind);
}

void EditMirror::Rewrite(int nFrom, int nTo, std::string_view bytes) {
    QTextCursor cursor(m_pDocument);
    cursor.setPosition(nFrom);
    cursor.setPosition(nTo, QTextCursor::KeepAnchor);
    const QString shown = DisplayFromBytes(bytes, m_text.GetKind());
    if (shown.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(shown);
}

// An offset inside a line break is held at the end of its line. In "ab\r\ncd", offset 3 gives
// position 2, and offset 5 gives 3 + 1 = 4.
int EditMirror::PositionFromOffset(int nOffset) const {
    nOffset = std::clamp(nOffset, 0, m_text.GetLength());
    const int nLine = m_text.LineFromOffset(nOffset);
    const int nStart = m_text.GetLineStart(nLine);
    const int nColumn = std::min(nOffset - nStart, m_text.GetLineLength(nLine));
    const std::string_view bytes = std::string_view(m_text.GetText()).substr(nStart, nColumn);
    return m_pDocument->findBlockByNumber(nLine).position() +
           DisplayLength(bytes, m_text.GetKind());
}

int EditMirror::OffsetFromPosition(int nPosition) const {
    const QTextBlock block = m_pDocument->findBlock(nPosition);
    if (!block.isValid())
        return m_text.GetLength();
    // Keeps the line number within the model's lines, as GetLineStart throws for a line that does
    // not exist.
    const int nLine = std::min(block.blockNumber(), m_text.GetLineCount() - 1);
    const int nStart = m_text.GetLineStart(nLine);
    const std::string_view line =
        std::string_view(m_text.GetText()).substr(nStart, m_text.GetLineLength(nLine));
    return nStart + BytesOfDisplayUnits(line, m_text.GetKind(), nPosition - block.position());
}
