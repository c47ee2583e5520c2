#pragma once
// What a printed PDF file holds, read back with the poppler tools as a
// user's viewer would show it: its pages, their text and its places.

#include <optional>
#include <string>

namespace PdfPages {

// The output of a command line.
std::string RunTool(const std::string& command);
// The file's page count, -1 when it is no PDF.
int PageCount(const std::string& pdf);
// The text of one page, from 1.
std::string PageText(const std::string& pdf, int nPage);
// The page size as pdfinfo gives it, "612 x 792".
std::string PageSize(const std::string& pdf);

// The box of the first word that reads exactly so, in points from the
// page's top-left corner.
struct Box {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double Height() const { return yMax - yMin; }
};
std::optional<Box> WordBox(const std::string& pdf, const std::string& word);

} // namespace PdfPages
