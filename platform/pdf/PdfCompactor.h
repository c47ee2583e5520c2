#pragma once
// Rewrites a PDF file that the printer has written so that it takes fewer
// bytes and shows the same: its runs of glyphs as strings (see
// PdfContentWriter), the fonts' widths set to the moves those runs make,
// its streams compressed harder and its small objects packed into
// compressed object streams. The text reads back the same.

#include <string>

// Replaces the file with its compact form; false, leaving the file as it
// was, when it cannot be read or written, is reached through a link or has
// other names, or holds what is not rewritten here (an encrypted or
// damaged file).
bool PdfCompactFile(const std::string& strPath);
