// Files that Qt's PDF writer makes for the printer, compared with their
// compact form as a user's viewer reads and draws them.

#include "platform/pdf/PdfCompactor.h"

#include "tests/printing/ForeignLocale.h"
#include "tests/support/PdfPages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

using PdfPages::RunTool;

// Text drawn as the printer's context draws it: one glyph run whose glyphs
// sit at whole-pixel advances; a glyph at nWider gets nExtra pixels more.
void DrawRun(QPainter& painter, const QFont& font, const QString& text, QPointF origin,
             int nWider = -1, int nExtra = 0) {
    QRawFont rawFont = QRawFont::fromFont(font);
    rawFont.setPixelSize(font.pointSizeF() * painter.device()->logicalDpiY() / 72.0);
    const QFontMetricsF metrics(font, painter.device());
    QList<QPointF> positions;
    double x = origin.x();
    for (int i = 0; i < text.size(); ++i) {
        positions.append(QPointF(x, origin.y()));
        x += std::lround(metrics.horizontalAdvance(text[i])) + (i == nWider ? nExtra : 0);
    }
    QGlyphRun glyphs;
    glyphs.setRawFont(rawFont);
    glyphs.setGlyphIndexes(rawFont.glyphIndexesForString(text));
    glyphs.setPositions(positions);
    glyphs.setUnderline(font.underline());
    painter.drawGlyphRun(QPointF(0, 0), glyphs);
}

QFont Font(const char* pszFamily, double dPoints, bool bUnderline = false) {
    QFont font(pszFamily);
    font.setPointSizeF(dPoints);
    font.setUnderline(bUnderline);
    return font;
}

// Two pages with what the editor prints: lines clipped to their boxes,
// three faces, one face at two sizes, an underlined run, a rule, text drawn
// a character at a time, and a glyph that moves farther than the same
// glyph elsewhere.
void WriteSample(const std::string& strPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setOutputFileName(QString::fromStdString(strPath));
    QPainter painter(&printer);
    const QString line = QStringLiteral("The quick brown fox (jumps) over \\ the lazy dog.");
    const QFont sans = Font("Liberation Sans", 10);
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.setClipRect(QRect(0, 300 + 100 * i, 4000, 100));
        DrawRun(painter, sans, line, QPointF(0, 380 + 100 * i));
        painter.restore();
    }
    DrawRun(painter, Font("Liberation Mono", 10), line, QPointF(0, 800));
    DrawRun(painter, Font("Liberation Sans", 14), line, QPointF(0, 1000));
    DrawRun(painter, Font("Liberation Serif", 12, true), line, QPointF(0, 1200));
    painter.fillRect(QRect(0, 1300, 4000, 4), Qt::black);
    painter.setFont(sans);
    double x = 0;
    for (const QChar ch : QStringLiteral("one by one")) {
        painter.drawText(QPointF(x, 1500), QString(ch));
        x += std::lround(QFontMetricsF(sans, &printer).horizontalAdvance(ch));
    }
    printer.newPage();
    DrawRun(painter, sans, line, QPointF(0, 400), 2, 7);
    DrawRun(painter, sans, QStringLiteral("A second page's line"), QPointF(0, 600));
    painter.end();
}

struct Word {
    std::string strText;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> Words(const std::string& pdf) {
    const std::string html = RunTool("pdftotext -bbox '" + pdf + "' -");
    const std::regex pattern("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                             "yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern);
         it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4])});
    return words;
}

std::string Contents(const std::string& strPath) {
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pages drawn in grey at a resolution, as one string of pixels.
std::string Rendered(const std::string& pdf, int nDpi) {
    return RunTool("pdftoppm -r " + std::to_string(nDpi) + " -gray '" + pdf + "'");
}

class PdfCompactorTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vellum-compact-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_original = m_dir + "/original.pdf";
        m_compact = m_dir + "/compact.pdf";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string m_dir, m_original, m_compact;
};

} // namespace

TEST_F(PdfCompactorTest, theCompactFileReadsAndDrawsAsQtWroteIt) {
    WriteSample(m_original);
    std::filesystem::copy_file(m_original, m_compact);
    ASSERT_TRUE(PdfCompactFile(m_compact));
    // Four embedded fonts take most of so short a file.
    EXPECT_LT(std::filesystem::file_size(m_compact), std::filesystem::file_size(m_original));
    EXPECT_EQ(::system(("qpdf --check '" + m_compact + "' >/dev/null 2>&1").c_str()), 0);
    ASSERT_EQ(PdfPages::PageCount(m_compact), 2);
    for (int nPage : {1, 2})
        EXPECT_EQ(PdfPages::PageText(m_compact, nPage), PdfPages::PageText(m_original, nPage));
    // Each word starts where it did; its end is the last glyph's width,
    // now the move the printer gave it, within a printer pixel of the
    // font's own.
    const std::vector<Word> before = Words(m_original);
    const std::vector<Word> after = Words(m_compact);
    ASSERT_EQ(after.size(), before.size());
    ASSERT_GT(before.size(), 40u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].strText);
        EXPECT_EQ(after[i].strText, before[i].strText);
        EXPECT_NEAR(after[i].xMin, before[i].xMin, 0.001);
        EXPECT_NEAR(after[i].yMin, before[i].yMin, 0.001);
        EXPECT_NEAR(after[i].yMax, before[i].yMax, 0.001);
        EXPECT_NEAR(after[i].xMax, before[i].xMax, 72.0 / 600);
    }
    // The pages draw pixel for pixel the same, also where glyphs sit on
    // the edges of the pixels drawn (150 per inch divides the printer's 600).
    for (int nDpi : {150, 97}) {
        SCOPED_TRACE(nDpi);
        const std::string drawn = Rendered(m_original, nDpi);
        ASSERT_GT(drawn.size(), 1000u);
        EXPECT_TRUE(Rendered(m_compact, nDpi) == drawn);
    }
}

// Qt takes the locale from the user's environment; one with a decimal
// comma must not change the widths and corrections written.
TEST_F(PdfCompactorTest, aLocaleWithADecimalCommaWritesTheSameFile) {
    WriteSample(m_original);
    std::filesystem::copy_file(m_original, m_compact);
    const std::string inGerman = m_dir + "/german.pdf";
    std::filesystem::copy_file(m_original, inGerman);
    ASSERT_TRUE(PdfCompactFile(m_compact));
    if (!SetForeignLocale())
        GTEST_SKIP() << "no German locale can be made here";
    const bool bCompacted = PdfCompactFile(inGerman);
    RestoreCLocale();
    ASSERT_TRUE(bCompacted);
    // Each file has an identifier of its own; all else is the same.
    const auto expanded = [](const std::string& pdf) {
        const std::string text =
            RunTool("qpdf --qdf --static-id --object-streams=disable '" + pdf + "' -");
        return std::regex_replace(text, std::regex("/ID \\[<[0-9a-f]*>"), "/ID [");
    };
    const std::string expected = expanded(m_compact);
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_TRUE(expanded(inGerman) == expected);
}

TEST_F(PdfCompactorTest, theFileKeepsItsPermissions) {
    WriteSample(m_compact);
    ASSERT_EQ(::chmod(m_compact.c_str(), 0640), 0);
    ASSERT_TRUE(PdfCompactFile(m_compact));
    struct stat info;
    ASSERT_EQ(::stat(m_compact.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(PdfCompactorTest, aFileUnderAnotherNameTooIsLeftAsItWas) {
    WriteSample(m_original);
    const std::string whole = Contents(m_original);
    const std::string link = m_dir + "/link.pdf";
    std::filesystem::create_symlink(m_original, link);
    EXPECT_FALSE(PdfCompactFile(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::filesystem::create_hard_link(m_original, m_compact);
    EXPECT_FALSE(PdfCompactFile(m_compact));
    EXPECT_EQ(Contents(m_original), whole);
    EXPECT_EQ(std::filesystem::hard_link_count(m_original), 2u);
}

TEST_F(PdfCompactorTest, aFileThatIsNoWholePdfIsLeftAsItWas) {
    WriteSample(m_original);
    const std::string whole = Contents(m_original);
    const struct {
        const char* pszWhat;
        std::string contents;
    } cases[] = {
        {"no PDF", "just some text\n"},
        {"a PDF cut short", whole.substr(0, whole.size() * 2 / 3)},
        {"an empty file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::ofstream(m_compact, std::ios::binary | std::ios::trunc) << c.contents;
        EXPECT_FALSE(PdfCompactFile(m_compact));
        EXPECT_EQ(Contents(m_compact), c.contents);
    }
    EXPECT_FALSE(PdfCompactFile(m_dir + "/missing.pdf"));
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/missing.pdf"));
    // Nothing is left beside the files.
    std::size_t nFiles = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir))
        ++nFiles;
    EXPECT_EQ(nFiles, 2u);
}
