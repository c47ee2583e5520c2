/*
 * Runs the poppler command-line tools through the shell and picks single facts out of the text
 * they print. Each query builds a command line, RunTool gathers its standard output, and a regular
 * expression or the page range cuts that down to the answer. A path stands between single quotes
 * in the command, so it may hold spaces but no single quote.
 */
#include "tests/support/PdfPages.h"

#include <cstdio>
#include <regex>

namespace PdfPages {

std::string RunTool(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

int PageCount(const std::string& pdf) {
    std::smatch match;
    const std::string info = RunTool("pdfinfo '" + pdf + "' 2>/dev/null");
    return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1])
                                                                          : -1;
}

std::string PageText(const std::string& pdf, int nPage) {
    const std::string n = std::to_string(nPage);
    return RunTool("pdftotext -f " + n + " -l " + n + " '" + pdf + "' -");
}

std::string PageSize(const std::string& pdf) {
    std::smatch match;
    const std::string info = RunTool("pdfinfo '" + pdf + "' 2>/dev/null");
    return std::regex_search(info, match, std::regex("Page size:\\s+([0-9.]+ x [0-9.]+)"))
               ? match[1].str()
               : std::string();
}

std::optional<Box> WordBox(const std::string& pdf, const std::string& word) {
    const std::string bbox = RunTool("pdftotext -bbox '" + pdf + "' -");
    std::smatch match;
    // The word goes into the pattern as it is, so regex characters keep their meaning. The >
    // before it and the < after it keep "end" from matching inside "ending".
    if (!std::regex_search(bbox, match,
                           std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                      "yMax=\"([0-9.]+)\">" +
                                      word + "<")))
        return std::nullopt;
    return Box{std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])};
}

} // namespace PdfPages
