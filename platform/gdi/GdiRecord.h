#pragma once
// One drawing call as the recording device keeps it, in the logical
// coordinates the caller gave.

#include "platform/system/CString.h"
#include "platform/system/WinTypes.h"

struct GdiRecord {
    enum class Kind {
        Text,      // TextOut, ExtTextOut, TabbedTextOut, DrawText lines
        Line,      // LineTo: from (rect.left, rect.top) to (rect.right, rect.bottom)
        Rectangle, // Rectangle: outline and fill
        FillRect,  // FillRect and PatBlt
        Blt,       // BitBlt and StretchBlt: the target rectangle
        Icon,      // DrawIcon: the top-left corner
        StartDoc,  // strText is the document name as the device took it
        StartPage,
        EndPage,
        EndDoc,
        AbortDoc,
    };
    Kind kind = Kind::Text;
    int nPage = 0; // the page it was drawn on, from 1; 0 outside a page
    CString strText;
    // Text: left and top are the reference point, right and bottom the end of
    // the text's cell. The other kinds: their coordinates.
    RECT rect;
    LOGFONT font;       // text: the selected font's record
    COLORREF color = 0; // text colour, pen colour or brush colour
};
