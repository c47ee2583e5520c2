/*
 * Keeps edits on two stacks, one to take back and one to take again. Record adds to the first and
 * empties the second, while a pop moves the top step across and returns a copy for the caller to
 * apply. The step on top of the undo stack can still grow, because Merge extends it in place.
 */
#include "platform/edit/EditUndoStack.h"

#include <utility>

void EditUndoStack::Record(EditStep step, bool bMayMerge) {
    m_redo.clear();
    if (bMayMerge && !m_undo.empty() && Merge(m_undo.back(), step))
        return;
    m_undo.push_back(std::move(step));
}

// Needs a step to take, so ask CanUndo first.
EditStep EditUndoStack::PopUndo() {
    EditStep step = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(step);
    return step;
}

EditStep EditUndoStack::PopRedo() {
    EditStep step = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(step);
    return step;
}

void EditUndoStack::Clear() {
    m_undo.clear();
    m_redo.clear();
}

bool EditUndoStack::Merge(EditStep& last, const EditStep& step) {
    if (last.kind != step.kind)
        return false;
    switch (step.kind) {
    case EditKind::Typing:
        // A line break starts a new step, so that undo takes back a line at a time.
        if (!step.strRemoved.empty() || step.strInserted == "\r\n" ||
            step.nPos != last.nPos + static_cast<int>(last.strInserted.size()))
            return false;
        last.strInserted += step.strInserted;
        return true;
    case EditKind::DeleteBack:
        if (step.nPos + static_cast<int>(step.strRemoved.size()) != last.nPos)
            return false;
        // Backspace runs leftwards: removing "c" at 2, then "b" at 1, leaves "bc" at 1.
        last.nPos = step.nPos;
        last.strRemoved = step.strRemoved + last.strRemoved;
        return true;
    case EditKind::DeleteForward:
        if (step.nPos != last.nPos)
            return false;
        last.strRemoved += step.strRemoved;
        return true;
    case EditKind::Other:
        break;
    }
    return false;
}
