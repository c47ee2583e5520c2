#pragma once
// The text of an edit control as the old control kept it: bytes in the ANSI
// code page, CR LF as the line break (two bytes in every offset), a lone CR,
// a lone LF and NUL as ordinary characters. It holds the selection as byte
// offsets that never fall between the CR and the LF of a line break, the text
// limit, the modified flag and the undo history. No widget is involved.

#include "platform/edit/EditChange.h"
#include "platform/edit/EditUndoStack.h"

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
    // Replaces the whole text when it fits under the limit; false, and no
    // change, when it does not.
    bool SetText(std::string_view text, EditChange& change);

    // The selection ordered (start <= end) and its two ends: the anchor stays,
    // the caret moves.
    int GetSelStart() const;
    int GetSelEnd() const;
    int GetAnchor() const { return m_nAnchor; }
    int GetCaret() const { return m_nCaret; }
    // Offsets outside the text are brought inside it; an end inside a line
    // break is moved off it, so that the break is either wholly in or out.
    void SetSel(int nAnchor, int nCaret);

    // Replaces the selection; the caret ends after the inserted text. A text
    // that does not fit is cut to what fits, never between CR and LF.
    EditChange ReplaceSel(std::string_view text, bool bCanUndo = true,
                          EditKind kind = EditKind::Other);
    // Backspace and Delete with an empty selection take a whole line break.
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

    // Hard lines, split at CR LF only; the break belongs to no line.
    int GetLineCount() const;
    int GetLineStart(int nLine) const;
    int GetLineLength(int nLine) const;
    int LineFromOffset(int nOffset) const;

    int FindText(std::string_view what, int nStart, bool bMatchCase, bool bWholeWord,
                 bool bDown) const;

    // True when nOffset falls between the CR and the LF of a line break.
    bool IsInsideBreak(int nOffset) const;

private:
    EditChange ReplaceRange(int nStart, int nEnd, std::string_view text, bool bCanUndo,
                            EditKind kind);
    EditChange Replace(int nPos, int nRemoved, std::string_view inserted);
    void UpdateLines() const;
    bool MatchesAt(int nPos, std::string_view what, bool bMatchCase, bool bWholeWord) const;

    std::string m_strText;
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
