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
    std::string strFind;
    std::string strReplace;
    bool bMatchCase = false;
    bool bWholeWord = false;
    bool bDown = true;

    // Called with the text searched for when there is no further match; the
    // program shows its message.
    std::function<void(const std::string& strFind)> onNotFound;

    // Selects the next match after the selection (before it, searching up).
    bool FindNext(EditControl& edit) const;
    // Replaces the selection when it is a match, then finds the next one.
    bool ReplaceCurrent(EditControl& edit) const;
    // Replaces every match from the start of the text; the count replaced.
    // It stops before a replacement that would pass the text limit.
    int ReplaceAll(EditControl& edit) const;

private:
    bool IsSelectionMatch(const EditControl& edit) const;
    bool Fits(const EditControl& edit) const;
    void NotFound() const;
};
