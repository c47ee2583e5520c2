#pragma once
// The find and replace commands of an edit control: the text to find, its
// replacement and the options, kept from one search to the next (Find Next
// repeats the last search), and the searches themselves. The search starts
// at the selection and does not wrap around: reaching the end (or the start,
// searching up) is "not found".

#include <functional>
#include <string>

class EditControl;

class EditSearch {
public:
    // The texts as the user wrote them, in UTF-8; each search writes them in
    // the bytes of the control it searches.
    std::string strFind;
    std::string strReplace;
    bool bMatchCase = false;
    bool bWholeWord = false;
    bool bDown = true;

    // Called with the text searched for, in the ANSI code page ('?' for what
    // it cannot hold), when there is no further match; the program shows its
    // message. A text with a character that a text of the code page cannot
    // hold is never found there.
    std::function<void(const std::string& strFind)> onNotFound;

    // Selects the next match after the selection (before it, searching up).
    bool FindNext(EditControl& edit) const;
    // Replaces the selection when it is a match, then finds the next one.
    bool ReplaceCurrent(EditControl& edit) const;
    // Replaces every match from the start of the text; the count replaced.
    // It stops before a replacement that would pass the text limit.
    int ReplaceAll(EditControl& edit) const;

private:
    // The texts in the control's bytes; false when the text to find cannot
    // be written in them.
    bool BytesFor(const EditControl& edit, std::string& find, std::string& replace) const;
    bool IsSelectionMatch(const EditControl& edit, const std::string& find) const;
    bool Fits(const EditControl& edit, const std::string& find, const std::string& replace) const;
    void NotFound() const;
};
