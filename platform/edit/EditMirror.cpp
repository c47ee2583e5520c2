#include "platform/edit/EditMirror.h"

#include "platform/edit/AnsiDisplay.h"
#include "platform/edit/EditText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

bool HasLineByte(std::string_view bytes) {
    return bytes.find_first_of("\r\n") != std::string_view::npos;
}

bool IsBreakAt(std::string_view bytes, size_t nCr) {
    return nCr + 1 < bytes.size() && bytes[nCr] == '\r' && bytes[nCr + 1] == '\n';
}

// A line break that straddles nOffset, the CR before it and the LF after.
bool SplitsBreak(std::string_view bytes, int nOffset) {
    return nOffset > 0 && IsBreakAt(bytes, static_cast<size_t>(nOffset - 1));
}

} // namespace

EditMirror::EditMirror(QTextDocument* pDocument, const EditText& text)
    : m_pDocument(pDocument), m_text(text) {}

void EditMirror::Reset() {
    m_strShown = m_text.GetText();
    m_pDocument->setPlainText(DisplayFromAnsi(m_strShown));
}

void EditMirror::Apply(const EditChange& change) {
    if (!change.bChanged)
        return;
    const std::string& now = m_text.GetText();
    const std::string_view inserted(now.data() + change.nPos, change.nInserted);
    const int nOldEnd = change.nPos + change.nRemoved;
    if (IsPlainChange(change)) {
        // Neither side holds a line break: only the characters in one line change.
        const int nFrom = PositionFromOffset(change.nPos);
        Rewrite(nFrom, nFrom + change.nRemoved, inserted);
        m_strShown.replace(change.nPos, change.nRemoved, inserted);
        return;
    }
    // Rewrite whole lines, from the start of the old line where the change
    // begins to the first old line break that the change left intact.
    const size_t nBreakBefore =
        change.nPos >= 2 ? m_strShown.rfind("\r\n", change.nPos - 2) : std::string::npos;
    const int nLineStart = nBreakBefore == std::string::npos ? 0 : int(nBreakBefore) + 2;
    size_t nLineEnd = m_strShown.find("\r\n", nOldEnd);
    if (nLineEnd == std::string::npos)
        nLineEnd = m_strShown.size();
    const std::string_view oldPart(m_strShown.data() + nLineStart, nLineEnd - nLineStart);
    int nOldPairs = 0;
    for (size_t i = oldPart.find("\r\n"); i != std::string_view::npos;
         i = oldPart.find("\r\n", i + 2))
        ++nOldPairs;
    const int nFrom = m_pDocument->findBlockByNumber(m_text.LineFromOffset(nLineStart)).position();
    const int nTo = nFrom + static_cast<int>(oldPart.size()) - nOldPairs;
    const int nNewEnd = static_cast<int>(nLineEnd) + change.nInserted - change.nRemoved;
    Rewrite(nFrom, nTo, std::string_view(now).substr(nLineStart, nNewEnd - nLineStart));
    m_strShown.replace(change.nPos, change.nRemoved, inserted);
}

bool EditMirror::IsPlainChange(const EditChange& change) const {
    const std::string& now = m_text.GetText();
    const int nOldEnd = change.nPos + change.nRemoved;
    const int nNewEnd = change.nPos + change.nInserted;
    return !HasLineByte(std::string_view(m_strShown).substr(change.nPos, change.nRemoved)) &&
           !HasLineByte(std::string_view(now).substr(change.nPos, change.nInserted)) &&
           !SplitsBreak(m_strShown, change.nPos) && !SplitsBreak(m_strShown, nOldEnd) &&
           !SplitsBreak(now, change.nPos) && !SplitsBreak(now, nNewEnd);
}

void EditMirror::Rewrite(int nFrom, int nTo, std::string_view bytes) {
    QTextCursor cursor(m_pDocument);
    cursor.setPosition(nFrom);
    cursor.setPosition(nTo, QTextCursor::KeepAnchor);
    const QString shown = DisplayFromAnsi(bytes);
    if (shown.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(shown);
}

int EditMirror::PositionFromOffset(int nOffset) const {
    nOffset = std::clamp(nOffset, 0, m_text.GetLength());
    const int nLine = m_text.LineFromOffset(nOffset);
    const int nColumn = std::min(nOffset - m_text.GetLineStart(nLine), m_text.GetLineLength(nLine));
    return m_pDocument->findBlockByNumber(nLine).position() + nColumn;
}

int EditMirror::OffsetFromPosition(int nPosition) const {
    const QTextBlock block = m_pDocument->findBlock(nPosition);
    if (!block.isValid())
        return m_text.GetLength();
    const int nLine = std::min(block.blockNumber(), m_text.GetLineCount() - 1);
    const int nColumn = std::min(nPosition - block.position(), m_text.GetLineLength(nLine));
    return m_text.GetLineStart(nLine) + nColumn;
}
