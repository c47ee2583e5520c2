#pragma once
// What one operation did to the text of an edit control: the bytes
// [nPos, nPos + nRemoved) of the old text became the bytes
// [nPos, nPos + nInserted) of the new one.

struct EditChange {
    bool bChanged = false;
    int nPos = 0;
    int nRemoved = 0;
    int nInserted = 0;
    // An insertion was cut, or refused, at the text limit (EN_MAXTEXT).
    bool bMaxText = false;
};
