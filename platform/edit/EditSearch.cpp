/*
 * Runs find and replace on a control passed in with each call, using only its selection, its text
 * search and ReplaceSel. The stored UTF-8 texts are first converted to the control's own bytes,
 * because match lengths and selection ends are counted in those. The control's selection is the
 * only search position kept between calls.
 */
#include "platform/edit/EditSearch.h"

#include "platform/edit/EditControl.h"
#include "platform/system/Codepage1252.h"

#include <QString>

namespace {

std::u16string Utf16FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
}

} // namespace

void EditSearch::NotFound() const {
    if (onNotFound)
        onNotFound(UnicodeToAnsi(Utf16FromUtf8(strFind), '?'));
}

bool EditSearch::BytesFor(const EditControl& edit, std::string& find, std::string& replace) const {
    if (edit.GetTextKind().bUtf8) {
        find = strFind;
        replace = strReplace;
        return true;
    }
    // A replacement gets '?' for what the code page cannot hold, as pasted text does.
    replace = UnicodeToAnsi(Utf16FromUtf8(strReplace), '?');
    // The text to find gets no '?' substitute, since that would match real question marks in the
    // text.
    find.clear();
    for (const char16_t ch : Utf16FromUtf8(strFind)) {
        char b = 0;
        if (!AnsiFromUnicodeChar(ch, &b))
            return false;
        find += b;
    }
    return true;
}

bool EditSearch::FindNext(EditControl& edit) const {
    std::string find, replace;
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    // With 4 to 7 selected, searching down starts at 7 and searching up looks for a match starting
    // before 4, so the current match is not found again.
    const int nFound = BytesFor(edit, find, replace) ? edit.FindText(find, bDown ? nEnd : nStart,
                                                                     bMatchCase, bWholeWord, bDown)
                                                     : -1;
    if (nFound < 0) {
        NotFound();
        return false;
    }
    edit.SetSel(nFound, nFound + static_cast<int>(find.size()));
    return true;
}

bool EditSearch::IsSelectionMatch(const EditControl& edit, const std::string& find) const {
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    // The search goes down whatever bDown says, because only a downward search can return nStart
    // itself.
    return nEnd - nStart == static_cast<int>(find.size()) &&
           edit.FindText(find, nStart, bMatchCase, bWholeWord, true) == nStart;
}

// A replacement is made whole or not at all: cutting it at the limit would
// leave a text that neither the user nor the search asked for.
bool EditSearch::Fits(const EditControl& edit, const std::string& find,
                      const std::string& replace) const {
    // Callers have a match of find selected or about to be, so its size is what the replacement
    // frees: 10 bytes, less 3, plus 5 makes 12.
    const long nAfter = long(edit.GetTextLength()) - long(find.size()) + long(replace.size());
    if (nAfter <= edit.GetLimitText())
        return true;
    if (edit.onMaxText)
        edit.onMaxText();
    return false;
}

bool EditSearch::ReplaceCurrent(EditControl& edit) const {
    std::string find, replace;
    if (BytesFor(edit, find, replace) && IsSelectionMatch(edit, find)) {
        if (!Fits(edit, find, replace))
            return false;
        edit.ReplaceSel(replace);
    }
    // Also reached when the selection is no match, so the first press of Replace merely selects
    // one.
    return FindNext(edit);
}

int EditSearch::ReplaceAll(EditControl& edit) const {
    std::string find, replace;
    const bool bWritable = BytesFor(edit, find, replace);
    int nCount = 0;
    for (int nFrom = 0; bWritable;) {
        const int nFound = edit.FindText(find, nFrom, bMatchCase, bWholeWord, true);
        if (nFound < 0 || !Fits(edit, find, replace))
            break;
        edit.SetSel(nFound, nFound + static_cast<int>(find.size()), TRUE);
        edit.ReplaceSel(replace);
        // Continuing after the replacement keeps the loop finite when it contains the text to
        // find, as with "a" replaced by "aa".
        nFrom = nFound + static_cast<int>(replace.size());
        ++nCount;
    }
    if (nCount == 0)
        NotFound();
    return nCount;
}
