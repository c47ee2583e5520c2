#pragma once
// The edit control's undo history: every edit as the bytes it removed and
// inserted at one offset, with the selection it found. A run of typing (or
// of deleting with Backspace or Delete) at one place is a single step, as
// users of editors expect.

#include <string>
#include <vector>

enum class EditKind { Other, Typing, DeleteBack, DeleteForward };

struct EditStep {
    int nPos = 0;
    std::string strRemoved;
    std::string strInserted;
    int nAnchorBefore = 0;
    int nCaretBefore = 0;
    EditKind kind = EditKind::Other;
};

class EditUndoStack {
public:
    // Records an edit, merged into the last step when both belong to one run
    // and bMayMerge allows it. A new edit ends the steps that could be redone.
    void Record(EditStep step, bool bMayMerge);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The step to take back (moved to the redo side), and the one to take again.
    EditStep PopUndo();
    EditStep PopRedo();
    void Clear();

private:
    static bool Merge(EditStep& last, const EditStep& step);

    std::vector<EditStep> m_undo;
    std::vector<EditStep> m_redo;
};
