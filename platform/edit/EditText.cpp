/*
 * Holds the control's bytes, selection, modified flag and undo history, and searches the text.
 * Edits go through ReplaceRange, which applies the limit and records an undo step, then through
 * Replace, which changes the bytes; Undo and Redo call Replace directly and so bypass the limit.
 * The returned EditChange tells the caller which bytes to redraw. Line starts are a cache, rebuilt
 * on demand, so code that changes the text or its kind must clear m_bLinesValid.
 */
#include "platform/edit/EditText.h"

#include "platform/edit/Utf8.h"
#include "platform/system/CString.h"

#include <algorithm>

namespace {

// Letters of the ANSI code page (the accented ones included), digits and the
// underscore make up words for the whole-word search.
bool IsWordByte(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    // A byte whose lower and upper case differ is a letter. The bytes listed below count as word
    // bytes even where the two agree.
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
    // The old length is the removed count, so it must be read before the text is assigned.
    change = {true, 0, GetLength(), static_cast<int>(text.size()), false};
    m_strText.assign(text);
    m_kind = TextKindOf(m_strText);
    m_bLinesValid = false;
    m_nAnchor = m_nCaret = 0;
    m_bModified = false;
    m_bMayMerge = false;
    m_undo.Clear();
    return true;
}

// The bytes and the undo history stay. The selection goes to the start because its old ends may
// fall inside a break or character of the new kind.
void EditText::SetKind(TextKind kind) {
    m_kind = kind;
    m_bLinesValid = false;
    m_nAnchor = m_nCaret = 0;
    m_bMayMerge = false;
}

int EditText::GetSelStart() const {
    return std::min(m_nAnchor, m_nCaret);
}
int EditText::GetSelEnd() const {
    return std::max(m_nAnchor, m_nCaret);
}

// True inside a multi-byte character as well as between CR and LF.
bool EditText::IsInsideBreak(int nOffset) const {
    return nOffset > 0 && !IsTextBoundary(m_strText, static_cast<size_t>(nOffset), m_kind);
}

// In "a\r\nb", offset 3 steps to 2, which is inside the break, and then to 1. Offset 0 stays 0.
int EditText::CharBefore(int nOffset) const {
    int n = std::max(0, nOffset - 1);
    while (IsInsideBreak(n))
        --n;
    return n;
}

int EditText::CharAfter(int nOffset) const {
    int n = std::min(GetLength(), nOffset + 1);
    while (IsInsideBreak(n))
        ++n;
    return n;
}

void EditText::SetSel(int nAnchor, int nCaret) {
    nAnchor = std::clamp(nAnchor, 0, GetLength());
    nCaret = std::clamp(nCaret, 0, GetLength());
    // The lower end moves back to the start of a break or character, the
    // upper end forward past it; an empty selection inside one moves back.
    const bool bEmpty = nAnchor == nCaret;
    const bool bCaretUpper = nCaret > nAnchor;
    // In "a\r\nb", a selection from 0 to 2 becomes 0 to 3, one from 2 to 3 becomes 1 to 3, and an
    // empty one at 2 moves to 1.
    const auto snap = [&](int n, bool bUpper) {
        return IsInsideBreak(n) ? (bUpper && !bEmpty ? CharAfter(n) : CharBefore(n)) : n;
    };
    nAnchor = snap(nAnchor, !bCaretUpper);
    nCaret = snap(nCaret, bCaretUpper);
    // Moving the caret ends a run of typing; setting the same selection again does not.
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
    // With limit 10, length 9 and 2 bytes selected there is room for 3. The text can already
    // exceed the limit, as SetLimit does not shorten it, hence the floor of 0.
    const int nRoom = std::max(0, m_nLimit - (GetLength() - nRemoved));
    bool bCut = false;
    if (static_cast<int>(text.size()) > nRoom) {
        // A line break or a character that does not fit whole is left out.
        size_t n = static_cast<size_t>(nRoom);
        // With room for 3, "ab\r\n" is cut to "ab", not to "ab\r".
        while (n > 0 && !IsTextBoundary(text, n, m_kind))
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
    // Nothing to remove or insert is no edit: the modified flag and the history stay as they are.
    if (nRemoved == 0 && text.empty())
        return {};
    // Built before Replace, which overwrites both the removed bytes and the selection that Undo
    // restores.
    EditStep step{
        nStart, m_strText.substr(nStart, nRemoved), std::string(text), m_nAnchor, m_nCaret, kind};
    EditChange change = Replace(nStart, nRemoved, text);
    change.bMaxText = bCut;
    // m_bMayMerge still describes the previous edit here and is set for the next one below. An
    // edit that cannot be undone empties the history, since the offsets in older steps would no
    // longer fit the text.
    if (bCanUndo)
        m_undo.Record(std::move(step), m_bMayMerge);
    else
        m_undo.Clear();
    m_bModified = true;
    m_bMayMerge = kind != EditKind::Other;
    return change;
}

EditChange EditText::DeleteBack() {
    // At the start of the text with nothing selected, this comes to an empty replacement and
    // returns an unchanged result.
    if (m_nAnchor != m_nCaret || m_nCaret == 0)
        return ReplaceSel({}, true, EditKind::Other);
    // Going back by CharBefore removes a CR LF or a multi-byte character whole.
    return ReplaceRange(CharBefore(m_nCaret), m_nCaret, {}, true, EditKind::DeleteBack);
}

EditChange EditText::DeleteForward() {
    if (m_nAnchor != m_nCaret || m_nCaret == GetLength())
        return ReplaceSel({}, true, EditKind::Other);
    return ReplaceRange(m_nCaret, CharAfter(m_nCaret), {}, true, EditKind::DeleteForward);
}

EditChange EditText::Replace(int nPos, int nRemoved, std::string_view inserted) {
    m_strText.replace(nPos, nRemoved, inserted);
    m_bLinesValid = false;
    int nEnd = nPos + static_cast<int>(inserted.size());
    // The new text may have joined bytes at either edge into a line break
    // or a character; the caret then goes past the one that came into being.
    while (IsInsideBreak(nEnd))
        ++nEnd;
    m_nAnchor = m_nCaret = nEnd;
    return {true, nPos, nRemoved, static_cast<int>(inserted.size()), false};
}

void EditText::SetLimit(int nMax) {
    m_nLimit = nMax <= 0 ? kLargestLimit : nMax;
}

EditChange EditText::Undo() {
    if (!m_undo.CanUndo())
        return {};
    const EditStep step = m_undo.PopUndo();
    // If "xy" replaced "abc" at 4, this puts "abc" in place of the 2 bytes at 4.
    EditChange change =
        Replace(step.nPos, static_cast<int>(step.strInserted.size()), step.strRemoved);
    // Must follow Replace, which leaves the caret after the text it inserted. Redo keeps that
    // caret.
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
    const std::string_view lineBreak = LineBreakOf(m_kind);
    // There is at least one line, even in an empty text. "ab\r\ncd\r\n" gives the starts 0, 4 and
    // 8, the last being an empty line.
    m_lineStarts.assign(1, 0);
    for (size_t i = m_strText.find(lineBreak); i != std::string::npos;
         i = m_strText.find(lineBreak, i + lineBreak.size()))
        m_lineStarts.push_back(static_cast<int>(i + lineBreak.size()));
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
    const int nBreak = static_cast<int>(LineBreakOf(m_kind).size());
    const int nEnd = next < m_lineStarts.size() ? m_lineStarts[next] - nBreak : GetLength();
    return nEnd - GetLineStart(nLine);
}

int EditText::LineFromOffset(int nOffset) const {
    UpdateLines();
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), nOffset);
    return static_cast<int>(it - m_lineStarts.begin()) - 1;
}

// Without regard to case, a UTF-8 text matches character by character, each
// of the same length as the one looked for, so that a match always spans
// the bytes of what was looked for.
bool EditText::SameText(int nPos, std::string_view what, bool bMatchCase) const {
    // FindText offers only positions where the whole of what fits, so indexing here by the length
    // of what stays in range.
    const std::string_view here = std::string_view(m_strText).substr(nPos, what.size());
    if (bMatchCase)
        return here == what;
    if (!m_kind.bUtf8) {
        for (size_t i = 0; i < what.size(); ++i)
            if (AnsiLower(here[i]) != AnsiLower(what[i]))
                return false;
        return true;
    }
    for (size_t i = 0; i < what.size();) {
        const size_t nLength = Utf8CharLength(what, i);
        if (Utf8CharLength(here, i) != nLength)
            return false;
        if (FoldUnicodeCase(Utf8CharAt(here, i)) != FoldUnicodeCase(Utf8CharAt(what, i)))
            return false;
        i += nLength;
    }
    return true;
}

bool EditText::IsWordAt(int nPos) const {
    if (nPos >= GetLength())
        return false;
    if (!m_kind.bUtf8)
        return IsWordByte(m_strText[nPos]);
    return IsUnicodeWordChar(Utf8CharAt(m_strText, static_cast<size_t>(nPos)));
}

bool EditText::IsWordBefore(int nPos) const {
    // The start of the text counts as a word edge, as its end does in IsWordAt.
    return nPos > 0 && IsWordAt(CharBefore(nPos));
}

bool EditText::MatchesAt(int nPos, std::string_view what, bool bMatchCase, bool bWholeWord) const {
    const int nEnd = nPos + static_cast<int>(what.size());
    // Both ends must be boundaries, so looking for "\n" does not match the second half of a CR LF.
    if (IsInsideBreak(nPos) || IsInsideBreak(nEnd) || !SameText(nPos, what, bMatchCase))
        return false;
    // "cat" is a whole word in "cat's", where an apostrophe follows, but not in "cats".
    return !bWholeWord || (!IsWordBefore(nPos) && !IsWordAt(nEnd));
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
        // Only the start of a match must lie before nStart; its end may pass it. In 10 bytes,
        // looking for 3 from nStart 10 begins at min(9, 7) = 7, and nStart 0 finds nothing.
        for (int i = std::min(nStart - 1, nLast); i >= 0; --i)
            if (MatchesAt(i, what, bMatchCase, bWholeWord))
                return i;
    }
    return -1;
}
