// Feeds arbitrary bytes to the content reader as a page's content and
// writes what it read back compactly, every run of glyphs shown with its
// moves as widths, and checks what must hold for any input: no crash or
// overrun (the sanitizers watch), the written content reads again, and
// writing that once more changes nothing (one writing leaves nothing to
// make more compact, and keeps what it does not rewrite as it was).

#include "platform/pdf/PdfContentWriter.h"
#include "platform/pdf/PdfGlyphAdvances.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Written(const PdfContent& content) {
    PdfGlyphAdvances advances;
    for (std::size_t i = 0; i < content.operations.size(); ++i) {
        std::size_t nEnd = i;
        if (const std::optional<PdfGlyphRun> run = PdfGlyphRun::At(content.operations, i, nEnd)) {
            advances.Add(*run);
            i = nEnd;
        }
    }
    const PdfFontWidths widths = advances.Applied(PdfFontWidths());
    PdfContentWriter writer([&](const PdfGlyphRun&) {
        return std::optional<PdfRunFont>({"/R", &widths});
    });
    return writer.Write(content.operations);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::optional<PdfContent> content = PdfOperationsOf(input);
    if (!content)
        return 0;
    const std::string once = Written(*content);
    const std::optional<PdfContent> again = PdfOperationsOf(once);
    if (!again || Written(*again) != once)
        std::abort();
    return 0;
}
