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

} // namespace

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
