#include "platform/pdf/PdfCompactor.h"

#include "platform/pdf/PdfContentWriter.h"
#include "platform/pdf/PdfFontWidthsArray.h"
#include "platform/pdf/PdfGlyphAdvances.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <map>
#include <memory>

namespace {

// A font whose glyphs are two-byte identifiers with their own widths, as
// the printer's PDF writer embeds every font.
struct CompositeFont {
    QPDFObjectHandle font;
    QPDFObjectHandle descendant;
    PdfFontWidths widths;
};

std::optional<CompositeFont> CompositeFontOf(QPDFObjectHandle font) {
    if (!font.isIndirect() || !font.isDictionary() ||
        !font.getKey("/Subtype").isNameAndEquals("/Type0") ||
        !font.getKey("/Encoding").isNameAndEquals("/Identity-H"))
        return std::nullopt;
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (!descendants.isArray() || descendants.getArrayNItems() != 1)
        return std::nullopt;
    QPDFObjectHandle descendant = descendants.getArrayItem(0);
    std::optional<PdfFontWidths> widths = PdfFontWidthsOf(descendant);
    if (!widths)
        return std::nullopt;
    return CompositeFont{font, descendant, *widths};
}

struct Page {
    QPDFObjectHandle page;
    QPDFObjectHandle fonts;            // the page's /Font resources
    std::unique_ptr<std::string> text; // the content's text, which operations refer to
    PdfContent content;
};

// The font of a run at its size: runs of one font at two sizes move by
// different amounts, so each size gets widths of its own.
using RunKey = std::pair<QPDFObjGen, double>;

// The font that shows the runs of one key: the font itself for its first
// size, a copy with other widths for each further one.
struct RunFont {
    QPDFObjectHandle font;
    PdfFontWidths widths;
    int nCopy = 0; // 0: the font itself
};

class Compactor {
public:
    explicit Compactor(const std::string& strPath) {
        m_pdf.setSuppressWarnings(true);
        m_pdf.processFile(strPath.c_str());
    }

    bool Compact(const std::string& strPath);

private:
    void ReadPages();
    void ChooseWidths();
    std::optional<PdfRunFont> FontFor(Page& page, const PdfGlyphRun& run);
    void Write(const std::string& strPath);

    std::optional<RunKey> KeyOf(Page& page, const PdfGlyphRun& run);

    QPDF m_pdf;
    std::vector<Page> m_pages;
    std::map<QPDFObjGen, CompositeFont> m_fonts;
    std::map<RunKey, PdfGlyphAdvances> m_advances;
    std::map<RunKey, RunFont> m_runFonts;
};

// The page's content, its streams decoded and joined.
std::unique_ptr<std::string> ContentOf(QPDFObjectHandle page) {
    QPDFObjectHandle contents = page.getKey("/Contents");
    std::vector<QPDFObjectHandle> streams =
        contents.isArray() ? contents.getArrayAsVector() : std::vector{contents};
    auto content = std::make_unique<std::string>();
    for (QPDFObjectHandle stream : streams) {
        if (!stream.isStream())
            return nullptr;
        const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
        content->append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        *content += '\n';
    }
    return content;
}

bool HasSpacing(const std::vector<PdfOperation>& operations) {
    for (const PdfOperation& operation : operations)
        if (operation.strOperator == "Tc" || operation.strOperator == "Tw" ||
            operation.strOperator == "Tz")
            return true;
    return false;
}

// The pages whose content is read; the others stay as they are. Character
// and word spacing and horizontal scaling would change what a run's
// string advances, so pages that set them keep their content.
void Compactor::ReadPages() {
    for (QPDFPageObjectHelper& helper : QPDFPageDocumentHelper(m_pdf).getAllPages()) {
        QPDFObjectHandle page = helper.getObjectHandle();
        QPDFObjectHandle resources = page.getKey("/Resources");
        std::unique_ptr<std::string> text = ContentOf(page);
        std::optional<PdfContent> content = text ? PdfOperationsOf(*text) : std::nullopt;
        if (!resources.isDictionary() || !content || HasSpacing(content->operations))
            continue;
        m_pages.push_back({page, resources.getKey("/Font"), std::move(text), std::move(*content)});
    }
}

std::optional<RunKey> Compactor::KeyOf(Page& page, const PdfGlyphRun& run) {
    if (!page.fonts.isDictionary() || !page.fonts.hasKey(run.strFont))
        return std::nullopt;
    QPDFObjectHandle font = page.fonts.getKey(run.strFont);
    if (m_fonts.count(font.getObjGen()) == 0) {
        std::optional<CompositeFont> composite = CompositeFontOf(font);
        if (!composite)
            return std::nullopt;
        m_fonts.emplace(font.getObjGen(), *composite);
    }
    return RunKey{font.getObjGen(), run.dSize};
}

void Compactor::ChooseWidths() {
    for (Page& page : m_pages) {
        for (std::size_t i = 0; i < page.content.operations.size(); ++i) {
            std::size_t nEnd = i;
            const std::optional<PdfGlyphRun> run =
                PdfGlyphRun::At(page.content.operations, i, nEnd);
            if (!run)
                continue;
            if (const std::optional<RunKey> key = KeyOf(page, *run))
                m_advances[*key].Add(*run);
            i = nEnd;
        }
    }
    std::map<QPDFObjGen, int> copies;
    for (const auto& [key, advances] : m_advances) {
        CompositeFont& composite = m_fonts.at(key.first);
        const int nCopy = copies[key.first]++;
        RunFont runFont{composite.font, advances.Applied(composite.widths), nCopy};
        if (nCopy == 0) {
            composite.descendant.replaceKey("/W", PdfWidthsArray(runFont.widths));
        } else {
            QPDFObjectHandle descendant = composite.descendant.shallowCopy();
            descendant.replaceKey("/W", PdfWidthsArray(runFont.widths));
            runFont.font = composite.font.shallowCopy();
            runFont.font.replaceKey(
                "/DescendantFonts",
                QPDFObjectHandle::newArray({m_pdf.makeIndirectObject(descendant)}));
            runFont.font = m_pdf.makeIndirectObject(runFont.font);
        }
        m_runFonts.emplace(key, std::move(runFont));
    }
}

// The run's font on its page, a copy added to the page's fonts under a
// name of its own.
std::optional<PdfRunFont> Compactor::FontFor(Page& page, const PdfGlyphRun& run) {
    const std::optional<RunKey> key = KeyOf(page, run);
    if (!key || m_runFonts.count(*key) == 0)
        return std::nullopt;
    const RunFont& runFont = m_runFonts.at(*key);
    std::string strName = run.strFont;
    if (runFont.nCopy > 0) {
        strName += '.' + std::to_string(runFont.nCopy);
        while (page.fonts.hasKey(strName) &&
               page.fonts.getKey(strName).getObjGen() != runFont.font.getObjGen())
            strName += '_';
        page.fonts.replaceKey(strName, runFont.font);
    }
    return PdfRunFont{strName, &runFont.widths};
}

void Compactor::Write(const std::string& strPath) {
    for (Page& page : m_pages) {
        PdfContentWriter writer([&](const PdfGlyphRun& run) { return FontFor(page, run); });
        page.page.replaceKey("/Contents", m_pdf.newStream(writer.Write(page.content.operations)));
    }
    Pl_Flate::setCompressionLevel(9);
    QPDFWriter writer(m_pdf, strPath.c_str());
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.setCompressStreams(true);
    writer.setDecodeLevel(qpdf_dl_generalized);
    writer.setRecompressFlate(true);
    writer.write();
}

bool Compactor::Compact(const std::string& strPath) {
    if (m_pdf.isEncrypted() || m_pdf.anyWarnings())
        return false;
    ReadPages();
    ChooseWidths();
    if (m_pdf.anyWarnings())
        return false;
    Write(strPath);
    return !m_pdf.anyWarnings();
}

} // namespace

bool PdfCompactFile(const std::string& strPath) {
    // A file reached through a link or under several names stays as it is:
    // putting a new file in its place would part the names.
    struct stat original;
    if (::lstat(strPath.c_str(), &original) != 0 || !S_ISREG(original.st_mode) ||
        original.st_nlink != 1)
        return false;
    // The compact file is written beside the original and takes its place
    // only when whole, with the original's permissions.
    std::string strTemp = strPath + ".XXXXXX";
    const int fd = ::mkstemp(strTemp.data());
    if (fd < 0)
        return false;
    const bool bMode = ::fchmod(fd, original.st_mode & 07777) == 0;
    ::close(fd);
    bool bDone = false;
    try {
        Compactor compactor(strPath);
        bDone = bMode && compactor.Compact(strTemp);
    } catch (const std::exception&) {
        bDone = false;
    }
    if (bDone && std::rename(strTemp.c_str(), strPath.c_str()) == 0)
        return true;
    std::remove(strTemp.c_str());
    return false;
}
