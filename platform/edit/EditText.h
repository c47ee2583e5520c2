#pragma once
// The text of an edit control as bytes, with how they read (TextKind): as
// the old control kept it, bytes in the ANSI code page with CR LF as the line
// break (two bytes in every offset) and a lone CR, a lone LF and NUL as
// ordinary characters; or, for a text opened from a Linux file, LF as the
// line break and UTF-8 characters. It holds the selection as byte offsets
// that never fall inside a line break or a character, the text limit, the
// modified flag and the undo history. No widget is involved.

#include "platform/edit/EditChange.h"
#include "platform/edit/EditUndoStack.h"
#include "platform/edit/TextKind.h"

#include <string>
#include <string_view>
#include <vector>

class EditText {
public:
    static constexpr int kDefaultLimit = 65534;
    // The limit that a limit of 0 sets, the largest the old control knew.
    static constexpr int kLargestLimit = 65535;

    const std::string& GetText() const { return m_strText; }
    int GetLength() const { return static_cast<int>(m_strText.size()); }
    // Replaces the whole text when it fits under the limit, and decides how
    // it reads; false, and no change, when it does not fit.
    bool SetText(std::string_view text, EditChange& change);

    // How the bytes read. SetKind keeps a kind decided before (a text that
    // moves to another control), putting the selection at the start.
    TextKind GetKind() const { return m_kind; }
    void SetKind(TextKind kind);

    // The selection ordered (start <= end) and its two ends: the anchor stays,
    // the caret moves.
    int GetSelStart() const;
    int GetSelEnd() const;
    int GetAnchor() const { return m_nAnchor; }
    int GetCaret() const { return m_nCaret; }
    // Offsets outside the text are brought inside it; an end inside a line
    // break or a character is moved off it, so that either is wholly in or out.
    void SetSel(int nAnchor, int nCaret);

    // Replaces the selection; the caret ends after the inserted text. A text
    // that does not fit is cut to what fits, never inside a line break or a
    // character.
    EditChange ReplaceSel(std::string_view text, bool bCanUndo = true,
                          EditKind kind = EditKind::Other);
    // Backspace and Delete with an empty selection take a whole line break
    // or a whole character.
    EditChange DeleteBack();
    EditChange DeleteForward();

    void SetLimit(int nMax);
    int GetLimit() const { return m_nLimit; }

    bool CanUndo() const { return m_undo.CanUndo(); }
    bool CanRedo() const { return m_undo.CanRedo(); }
    EditChange Undo();
    EditChange Redo();
    void EmptyUndoBuffer() { m_undo.Clear(); }

    bool GetModify() const { return m_bModified; }
    void SetModify(bool bModified) { m_bModified = bModified; }

    // Hard lines, split at the kind's line break only; the break belongs to
    // no line.
    int GetLineCount() const;
    int GetLineStart(int nLine) const;
    int GetLineLength(int nLine) const;
    int LineFromOffset(int nOffset) const;

    int FindText(std::string_view what, int nStart, bool bMatchCase, bool bWholeWord,
                 bool bDown) const;

    // True when nOffset falls inside a line break or a character.
    bool IsInsideBreak(int nOffset) const;
    // The offsets of the characters (or line breaks) before and after nOffset.
    int CharBefore(int nOffset) const;
    int CharAfter(int nOffset) const;

private:
    EditChange ReplaceRange(int nStart, int nEnd, std::string_view text, bool bCanUndo,
                            EditKind kind);
    EditChange Replace(int nPos, int nRemoved, std::string_view inserted);
    void UpdateLines() const;
    bool MatchesAt(int nPos, std::string_view what, bool bMatchCase, bool bWholeWord) const;
    bool SameText(int nPos, std::string_view what, bool bMatchCase) const;
    bool IsWordAt(int nPos) const;
    bool IsWordBefore(int nPos) const;

    std::string m_strText;
    TextKind m_kind;
    int m_nAnchor = 0;
    int m_nCaret = 0;
    int m_nLimit = kDefaultLimit;
    bool m_bModified = false;
    // A run of typing merges into one undo step until the caret moves away.
    bool m_bMayMerge = false;
    EditUndoStack m_undo;
    mutable std::vector<int> m_lineStarts;
    mutable bool m_bLinesValid = false;
};
