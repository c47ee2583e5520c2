#include "platform/edit/EditSearch.h"

#include "platform/edit/EditControl.h"

void EditSearch::NotFound() const {
    if (onNotFound)
        onNotFound(strFind);
}

bool EditSearch::FindNext(EditControl& edit) const {
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    const int nFound = edit.FindText(strFind, bDown ? nEnd : nStart, bMatchCase, bWholeWord, bDown);
    if (nFound < 0) {
        NotFound();
        return false;
    }
    edit.SetSel(nFound, nFound + static_cast<int>(strFind.size()));
    return true;
}

bool EditSearch::IsSelectionMatch(const EditControl& edit) const {
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    return nEnd - nStart == static_cast<int>(strFind.size()) &&
           edit.FindText(strFind, nStart, bMatchCase, bWholeWord, true) == nStart;
}

// A replacement is made whole or not at all: cutting it at the limit would
// leave a text that neither the user nor the search asked for.
bool EditSearch::Fits(const EditControl& edit) const {
    const long nAfter = long(edit.GetTextLength()) - long(strFind.size()) + long(strReplace.size());
    if (nAfter <= edit.GetLimitText())
        return true;
    if (edit.onMaxText)
        edit.onMaxText();
    return false;
}

bool EditSearch::ReplaceCurrent(EditControl& edit) const {
    if (IsSelectionMatch(edit)) {
        if (!Fits(edit))
            return false;
        edit.ReplaceSel(strReplace);
    }
    return FindNext(edit);
}

int EditSearch::ReplaceAll(EditControl& edit) const {
    int nCount = 0;
    int nFrom = 0;
    for (;;) {
        const int nFound = edit.FindText(strFind, nFrom, bMatchCase, bWholeWord, true);
        if (nFound < 0 || !Fits(edit))
            break;
        edit.SetSel(nFound, nFound + static_cast<int>(strFind.size()), TRUE);
        edit.ReplaceSel(strReplace);
        nFrom = nFound + static_cast<int>(strReplace.size());
        ++nCount;
    }
    if (nCount == 0)
        NotFound();
    return nCount;
}
