#include "platform/edit/EditText.h"

#include "platform/system/CString.h"

#include <algorithm>

namespace {

// Letters of the ANSI code page (the accented ones included), digits and the
// underscore make up words for the whole-word search.
bool IsWordByte(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= '0' && b <= '9') || b == '_' || AnsiLower(ch) != AnsiUpper(ch))
        return true;
    return b == 0xAA || b == 0xB5 || b == 0xBA || b == 0xDF;
}

} // namespace

bool EditText::SetText(std::string_view text, EditChange& change) {
    change = {};
    if (static_cast<int>(text.size()) > m_nLimit) {
        change.bMaxText = true;
        return false;
    }
    change = {true, 0, GetLength(), static_cast<int>(text.size()), false};
    m_strText.assign(text);
    m_bLinesValid = false;
    m_nAnchor = m_nCaret = 0;
    m_bModified = false;
    m_bMayMerge = false;
    m_undo.Clear();
    return true;
}

int EditText::GetSelStart() const {
    return std::min(m_nAnchor, m_nCaret);
}
int EditText::GetSelEnd() const {
    return std::max(m_nAnchor, m_nCaret);
}

bool EditText::IsInsideBreak(int nOffset) const {
    return nOffset > 0 && nOffset < GetLength() && m_strText[nOffset - 1] == '\r' &&
           m_strText[nOffset] == '\n';
}

void EditText::SetSel(int nAnchor, int nCaret) {
    nAnchor = std::clamp(nAnchor, 0, GetLength());
    nCaret = std::clamp(nCaret, 0, GetLength());
    // The lower end moves back before a break, the upper end forward past
    // it; an empty selection inside a break sits at the end of its line.
    const bool bEmpty = nAnchor == nCaret;
    const bool bCaretUpper = nCaret > nAnchor;
    const auto snap = [&](int n, bool bUpper) {
        return IsInsideBreak(n) ? (bUpper && !bEmpty ? n + 1 : n - 1) : n;
    };
    nAnchor = snap(nAnchor, !bCaretUpper);
    nCaret = snap(nCaret, bCaretUpper);
    if (nAnchor != m_nAnchor || nCaret != m_nCaret)
        m_bMayMerge = false;
    m_nAnchor = nAnchor;
    m_nCaret = nCaret;
}

EditChange EditText::ReplaceSel(std::string_view text, bool bCanUndo, EditKind kind) {
    return ReplaceRange(GetSelStart(), GetSelEnd(), text, bCanUndo, kind);
}

EditChange EditText::ReplaceRange(int nStart, int nEnd, std::string_view text, bool bCanUndo,
                                  EditKind kind) {
    const int nRemoved = nEnd - nStart;
    const int nRoom = std::max(0, m_nLimit - (GetLength() - nRemoved));
    bool bCut = false;
    if (static_cast<int>(text.size()) > nRoom) {
        size_t n = static_cast<size_t>(nRoom);
        if (n > 0 && text[n - 1] == '\r' && text[n] == '\n')
            --n;
        text = text.substr(0, n);
        bCut = true;
        // Nothing of the new text fits: the selection stays as it was, so
        // that a refused insertion never costs the user text.
        if (text.empty()) {
            EditChange change;
            change.bMaxText = true;
            return change;
        }
    }
    if (nRemoved == 0 && text.empty())
        return {};
    EditStep step{
        nStart, m_strText.substr(nStart, nRemoved), std::string(text), m_nAnchor, m_nCaret, kind};
    EditChange change = Replace(nStart, nRemoved, text);
    change.bMaxText = bCut;
    if (bCanUndo)
        m_undo.Record(std::move(step), m_bMayMerge);
    else
        m_undo.Clear();
    m_bModified = true;
    m_bMayMerge = kind != EditKind::Other;
    return change;
}

EditChange EditText::DeleteBack() {
    if (m_nAnchor != m_nCaret || m_nCaret == 0)
        return ReplaceSel({}, true, EditKind::Other);
    const bool bBreak = m_nCaret >= 2 && m_strText.compare(m_nCaret - 2, 2, "\r\n") == 0;
    return ReplaceRange(m_nCaret - (bBreak ? 2 : 1), m_nCaret, {}, true, EditKind::DeleteBack);
}

EditChange EditText::DeleteForward() {
    if (m_nAnchor != m_nCaret || m_nCaret == GetLength())
        return ReplaceSel({}, true, EditKind::Other);
    const bool bBreak = m_strText.compare(m_nCaret, 2, "\r\n") == 0;
    return ReplaceRange(m_nCaret, m_nCaret + (bBreak ? 2 : 1), {}, true, EditKind::DeleteForward);
}

EditChange EditText::Replace(int nPos, int nRemoved, std::string_view inserted) {
    m_strText.replace(nPos, nRemoved, inserted);
    m_bLinesValid = false;
    const int nEnd = nPos + static_cast<int>(inserted.size());
    m_nAnchor = m_nCaret = nEnd;
    // The new text may have joined a CR to a LF at either edge; the caret
    // then goes past the break that came into being.
    if (IsInsideBreak(nEnd))
        m_nAnchor = m_nCaret = nEnd + 1;
    return {true, nPos, nRemoved, static_cast<int>(inserted.size()), false};
}

void EditText::SetLimit(int nMax) {
    m_nLimit = nMax <= 0 ? kLargestLimit : nMax;
}

EditChange EditText::Undo() {
    if (!m_undo.CanUndo())
        return {};
    const EditStep step = m_undo.PopUndo();
    EditChange change =
        Replace(step.nPos, static_cast<int>(step.strInserted.size()), step.strRemoved);
    m_nAnchor = step.nAnchorBefore;
    m_nCaret = step.nCaretBefore;
    m_bModified = true;
    m_bMayMerge = false;
    return change;
}

EditChange EditText::Redo() {
    if (!m_undo.CanRedo())
        return {};
    const EditStep step = m_undo.PopRedo();
    EditChange change =
        Replace(step.nPos, static_cast<int>(step.strRemoved.size()), step.strInserted);
    m_bModified = true;
    m_bMayMerge = false;
    return change;
}

void EditText::UpdateLines() const {
    if (m_bLinesValid)
        return;
    m_lineStarts.assign(1, 0);
    for (size_t i = m_strText.find("\r\n"); i != std::string::npos;
         i = m_strText.find("\r\n", i + 2))
        m_lineStarts.push_back(static_cast<int>(i + 2));
    m_bLinesValid = true;
}

int EditText::GetLineCount() const {
    UpdateLines();
    return static_cast<int>(m_lineStarts.size());
}

int EditText::GetLineStart(int nLine) const {
    UpdateLines();
    return m_lineStarts.at(static_cast<size_t>(nLine));
}

int EditText::GetLineLength(int nLine) const {
    UpdateLines();
    const size_t next = static_cast<size_t>(nLine) + 1;
    const int nEnd = next < m_lineStarts.size() ? m_lineStarts[next] - 2 : GetLength();
    return nEnd - GetLineStart(nLine);
}

int EditText::LineFromOffset(int nOffset) const {
    UpdateLines();
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), nOffset);
    return static_cast<int>(it - m_lineStarts.begin()) - 1;
}

bool EditText::MatchesAt(int nPos, std::string_view what, bool bMatchCase, bool bWholeWord) const {
    const int nEnd = nPos + static_cast<int>(what.size());
    if (IsInsideBreak(nPos) || IsInsideBreak(nEnd))
        return false;
    for (size_t i = 0; i < what.size(); ++i) {
        const char a = m_strText[nPos + i];
        if (bMatchCase ? a != what[i] : AnsiLower(a) != AnsiLower(what[i]))
            return false;
    }
    if (!bWholeWord)
        return true;
    const bool bWordBefore = nPos > 0 && IsWordByte(m_strText[nPos - 1]);
    const bool bWordAfter = nEnd < GetLength() && IsWordByte(m_strText[nEnd]);
    return !bWordBefore && !bWordAfter;
}

int EditText::FindText(std::string_view what, int nStart, bool bMatchCase, bool bWholeWord,
                       bool bDown) const {
    const int nLast = GetLength() - static_cast<int>(what.size());
    if (what.empty() || nLast < 0)
        return -1;
    if (bDown) {
        for (int i = std::max(nStart, 0); i <= nLast; ++i)
            if (MatchesAt(i, what, bMatchCase, bWholeWord))
                return i;
    } else {
        for (int i = std::min(nStart - 1, nLast); i >= 0; --i)
            if (MatchesAt(i, what, bMatchCase, bWholeWord))
                return i;
    }
    return -1;
}
