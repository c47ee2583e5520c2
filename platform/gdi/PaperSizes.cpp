#include "platform/gdi/PaperSizes.h"

#include "platform/gdi/PrinterSettings.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<INT16, QPageSize::PageSizeId>, 6> kPapers = {{
    {DMPAPER_LETTER, QPageSize::Letter},
    {DMPAPER_A4, QPageSize::A4},
    {DMPAPER_A3, QPageSize::A3},
    {DMPAPER_A5, QPageSize::A5},
    {DMPAPER_LEGAL, QPageSize::Legal},
    {DMPAPER_EXECUTIVE, QPageSize::Executive},
}};

// The record's bins are one more than Qt's paper sources, up to the
// large-capacity bin.
constexpr std::array<const char*, 11> kSourceNames = {
    "Upper Tray",   "Lower Tray",      "Middle Tray",          "Manual Feed",
    "Envelope",     "Manual Envelope", "Automatically Select", "Tractor",
    "Small Format", "Large Format",    "Large Capacity",
};

} // namespace

std::vector<INT16> AfxPaperSizes() {
    std::vector<INT16> papers;
    for (const auto& [nPaper, id] : kPapers)
        papers.push_back(nPaper);
    return papers;
}

QString AfxPaperName(INT16 nPaper) {
    return QPageSize(AfxPageSizeOf(nPaper)).name();
}

// The drawing library tells no printer's trays, so every printer feeds
// as it chooses itself; the PDF printer has no trays at all.
std::vector<INT16> AfxPaperSources(const QString&) {
    return {DMBIN_AUTO};
}

QString AfxPaperSourceName(INT16 nSource) {
    if (nSource < DMBIN_UPPER || nSource > DMBIN_LARGECAPACITY)
        return QString::fromLatin1(kSourceNames[DMBIN_AUTO - 1]);
    return QString::fromLatin1(kSourceNames[static_cast<size_t>(nSource - 1)]);
}

INT16 AfxPaperOf(const QPageSize& size) {
    for (const auto& [nPaper, id] : kPapers)
        if (size.id() == id)
            return nPaper;
    return DMPAPER_LETTER;
}

QPageSize::PageSizeId AfxPageSizeOf(INT16 nPaper) {
    for (const auto& [nNumber, id] : kPapers)
        if (nPaper == nNumber)
            return id;
    return QPageSize::Letter;
}
