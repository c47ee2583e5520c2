/*
 * Runs print jobs through a CDC created for the built-in PDF printer and reads the resulting file
 * back with pdftotext, pdfinfo and qpdf. The main fixture points the printer at a fresh temporary
 * folder through environment variables and holds the default names and mode that its tests pass to
 * CreateDC. A job runs StartDoc, StartPage, drawing, EndPage, EndDoc, and the file is inspected
 * only once the job has ended or been aborted. A second, parameterised fixture varies one
 * environment variable to see which settings yield defaults and a device context.
 */
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/PrinterSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// Collects only standard output. The exit status is dropped, so a tool that is not installed shows
// up as empty output and fails the caller's checks on the text. The command goes through the
// shell, which is why callers put paths in single quotes.
std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pPipe = ::popen(command.c_str(), "r");
    if (pPipe == nullptr)
        return output;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pPipe))
        output.append(buffer, n);
    ::pclose(pPipe);
    return output;
}

// The -1 defaults mean that the word was not found. FindWord's pattern matches no minus sign, so a
// real box cannot hold them, and comparing them with an expected position fails.
struct WordBox {
    double xMin = -1, yMin = -1;
};

// The position of a word on the first page, in points from the top-left corner.
WordBox FindWord(const std::string& pdf, const std::string& word) {
    // No page range is given, so the whole document is searched and the first match counts. The
    // word goes into the pattern unescaped, so it must hold no regex metacharacters.
    const std::string html = RunCommand("pdftotext -bbox '" + pdf + "' -");
    const std::regex pattern("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + word +
                             "</word>");
    std::smatch match;
    if (!std::regex_search(html, match, pattern))
        return {};
    return {std::stod(match[1]), std::stod(match[2])};
}

struct PlacedWord {
    std::string strText;
    double xMin, yMin, xMax;
};

// Every word of one page with its box, in reading order.
std::vector<PlacedWord> WordsOnPage(const std::string& pdf, int nPage) {
    const std::string n = std::to_string(nPage);
    const std::string html =
        RunCommand("pdftotext -bbox -f " + n + " -l " + n + " '" + pdf + "' -");
    // The captures come as xMin, yMin, xMax, text, while PlacedWord starts with the text, hence
    // index 4 first below. The text keeps pdftotext's HTML escapes, which does no harm when two
    // pages are compared with each other.
    const std::regex pattern(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    std::vector<PlacedWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern);
         it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return words;
}

class PdfPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vellum-pdf-XXXXXX";
        // mkdtemp writes the unique name into the array, so it must be writable and not a pointer
        // to a literal.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        ::setenv("VELLUM_PRINTER", "pdf", 1);
        ::setenv("VELLUM_PDF_DIR", m_dir.c_str(), 1);
        // The variables must be set first, because these defaults depend on VELLUM_PRINTER. The
        // paper is then fixed to Letter so that the expected sizes do not hang on the default
        // paper.
        ASSERT_TRUE(AfxGetPrinterDeviceDefaults(&m_names, &m_mode));
        m_mode.dmPaperSize = DMPAPER_LETTER;
    }
    void TearDown() override {
        ::unsetenv("VELLUM_PRINTER");
        ::unsetenv("VELLUM_PDF_DIR");
        // A choice set by printSetupChoiceIsTheNewDefault would otherwise stay in force for later
        // tests in the same process.
        AfxClearPrintSetupChoice();
        std::filesystem::remove_all(m_dir);
    }
    BOOL CreatePrinterDC(CDC& dc) {
        return dc.CreateDC(m_names.strDriver, m_names.strDevice, m_names.strOutput, &m_mode);
    }
    std::string m_dir;
    DEVNAMES m_names;
    DEVMODE m_mode;
};

} // namespace

TEST_F(PdfPrinterTest, defaultsNameTheBuiltInPrinter) {
    EXPECT_EQ(m_names.strDevice, CString(g_pszPdfPrinterName));
    EXPECT_EQ(m_names.strOutput, CString("FILE:"));
    EXPECT_STREQ(m_mode.dmDeviceName, g_pszPdfPrinterName);
}

TEST_F(PdfPrinterTest, deviceCapsAndEscapesDescribeTheLetterPage) {
    CDC dc;
    ASSERT_TRUE(CreatePrinterDC(dc));
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    // Letter is 8.5 by 11 inches, so 5100 by 6600 dots at 600 per inch. The border of 150 dots on
    // each side leaves 5100 - 300 = 4800 by 6600 - 300 = 6300 printable.
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 5100);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), 6600);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 150);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 150);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 4800);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 6300);
    POINT size, offset;
    ASSERT_GT(dc.Escape(GETPHYSPAGESIZE, 0, nullptr, &size), 0);
    ASSERT_GT(dc.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 0);
    EXPECT_EQ(size, (POINT{5100, 6600}));
    EXPECT_EQ(offset, (POINT{150, 150}));
}

TEST_F(PdfPrinterTest, landscapeSwapsThePage) {
    m_mode.dmOrientation = DMORIENT_LANDSCAPE;
    CDC dc;
    ASSERT_TRUE(CreatePrinterDC(dc));
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 6600);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 6300);
}

TEST_F(PdfPrinterTest, printedTextLandsAtItsPlaceOnThePaper) {
    CDC dc;
    ASSERT_TRUE(CreatePrinterDC(dc));
    CFont font;
    ASSERT_TRUE(font.CreateFont(-100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    const std::string pdf = m_dir + "/out.pdf";
    DOCINFO docInfo;
    docInfo.lpszDocName = "Placement";
    docInfo.lpszOutput = pdf.c_str();
    ASSERT_GT(dc.StartDoc(&docInfo), 0);
    for (const char* pszWord : {"First", "Second"}) {
        ASSERT_GT(dc.StartPage(), 0);
        CFont* pOld = dc.SelectObject(&font);
        dc.TextOut(600, 1200, pszWord, -1);
        dc.SelectObject(pOld);
        dc.MoveTo(0, 0);
        dc.LineTo(600, 0);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // 0.25 inch of border plus 1 inch across and 2 inches down, in points.
    const WordBox first = FindWord(pdf, "First");
    // Drawing coordinates start at the corner of the printable area, so the border is added: 750
    // dots are 750 * 72 / 600 = 90 points, and 1350 dots down are 162.
    EXPECT_NEAR(first.xMin, (150 + 600) * 72.0 / 600, 2.0);
    EXPECT_NEAR(first.yMin, (150 + 1200) * 72.0 / 600, 3.0);
    const std::string pages = RunCommand("pdfinfo '" + pdf + "' | grep '^Pages:'");
    EXPECT_NE(pages.find("2"), std::string::npos) << pages;
}

// A line drawn in one call reads back with every word where drawing it a
// character at a time, each at the measured width of the text before it,
// puts it: the text drawn at once keeps the measured layout.
TEST_F(PdfPrinterTest, aLineDrawnAtOnceLandsWhereItsCharactersDrawnOneByOneDo) {
    CDC dc;
    ASSERT_TRUE(CreatePrinterDC(dc));
    const std::string pdf = m_dir + "/line.pdf";
    DOCINFO docInfo;
    docInfo.lpszDocName = "Line";
    docInfo.lpszOutput = pdf.c_str();
    const CString strLine("Quick Print 64,000 bytes: fifty-two pages, a header & a footer.");
    const char* const faces[] = {"Courier New", "Arial", "Times New Roman"};
    ASSERT_GT(dc.StartDoc(&docInfo), 0);
    for (bool bOneByOne : {false, true}) {
        ASSERT_GT(dc.StartPage(), 0);
        int y = 300;
        for (const char* pszFace : faces) {
            CFont font;
            ASSERT_TRUE(font.CreateFont(-83, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, pszFace));
            CFont* pOld = dc.SelectObject(&font);
            if (!bOneByOne)
                dc.TextOut(300, y, strLine);
            // The i characters before this one are measured as a whole instead of adding up single
            // widths, so rounding does not build up along the line.
            for (int i = 0; bOneByOne && i < strLine.GetLength(); ++i)
                dc.TextOut(300 + dc.GetTextExtent(strLine.c_str(), i).cx, y, strLine.c_str() + i,
                           1);
            dc.SelectObject(pOld);
            y += 200;
        }
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    const std::vector<PlacedWord> atOnce = WordsOnPage(pdf, 1);
    const std::vector<PlacedWord> oneByOne = WordsOnPage(pdf, 2);
    // Split at spaces the line has 11 words, counting the lone ampersand, and it is drawn in three
    // faces. The sizes are asserted because the loop below indexes both vectors.
    ASSERT_EQ(atOnce.size(), 3 * 11u);
    ASSERT_EQ(oneByOne.size(), atOnce.size());
    for (std::size_t i = 0; i < atOnce.size(); ++i) {
        SCOPED_TRACE(atOnce[i].strText);
        EXPECT_EQ(atOnce[i].strText, oneByOne[i].strText);
        // One device unit is 72 / 600 = 0.12 point, so a tolerance of 0.01 catches a shift by a
        // single unit.
        EXPECT_NEAR(atOnce[i].xMin, oneByOne[i].xMin, 0.01);
        EXPECT_NEAR(atOnce[i].xMax, oneByOne[i].xMax, 0.01);
        EXPECT_NEAR(atOnce[i].yMin, oneByOne[i].yMin, 0.01);
    }
}

// The file the PDF printer leaves shows each line of text in one string,
// not a glyph at a time as Qt's writer places them.
TEST_F(PdfPrinterTest, eachLinePrintedIsOneStringInTheFile) {
    CDC dc;
    ASSERT_TRUE(CreatePrinterDC(dc));
    const std::string pdf = m_dir + "/lines.pdf";
    DOCINFO docInfo;
    docInfo.lpszDocName = "Lines";
    docInfo.lpszOutput = pdf.c_str();
    ASSERT_GT(dc.StartDoc(&docInfo), 0);
    ASSERT_GT(dc.StartPage(), 0);
    for (int i = 0; i < 3; ++i)
        dc.TextOut(300, 300 + 200 * i, "A line of text, printed in one call.");
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    // The qdf form writes streams uncompressed, so the text operators can be matched as plain
    // text.
    const std::string content =
        RunCommand("qpdf --qdf --object-streams=disable '" + pdf + "' - 2>/dev/null");
    // The iterators keep a pointer to the pattern, so it is bound to a parameter that outlives the
    // counting.
    const auto count = [&](const std::regex& pattern) {
        return std::distance(std::sregex_iterator(content.begin(), content.end(), pattern),
                             std::sregex_iterator());
    };
    // Tj shows one string, written in parentheses or as hex in angle brackets. Three lines must
    // give three; one for each character would give 3 * 36 = 108.
    EXPECT_EQ(count(std::regex("\\) Tj\\n|> Tj\\n")), 3) << content;
    EXPECT_EQ(count(std::regex(" Td\\n")), 3);
    EXPECT_NE(RunCommand("pdftotext '" + pdf + "' -").find("A line of text, printed in one call."),
              std::string::npos);
}

TEST_F(PdfPrinterTest, jobNameReachesTheFileCutTo31Characters) {
    CDC dc;
    ASSERT_TRUE(CreatePrinterDC(dc));
    const char* pszTitle = "A document title of forty characters.txt";
    ASSERT_GT(dc.StartDoc(pszTitle), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(0, 0, "x", 1);
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
    const std::string pdf = m_dir + "/A document title of forty chara.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = RunCommand("pdfinfo '" + pdf + "' | grep '^Title:'");
    EXPECT_NE(info.find("A document title of forty chara\n"), std::string::npos) << info;
}

TEST_F(PdfPrinterTest, jobNameCannotLeaveThePdfFolderOrOverwrite) {
    // The second round uses the same job name while the first file still exists, so it must get a
    // numbered name. In the expected name the slashes have become underscores and the leading dots
    // are gone, which keeps it a plain name inside the folder.
    for (int i = 0; i < 2; ++i) {
        CDC dc;
        ASSERT_TRUE(CreatePrinterDC(dc));
        ASSERT_GT(dc.StartDoc("../../etc/evil"), 0);
        dc.StartPage();
        dc.EndPage();
        ASSERT_GT(dc.EndDoc(), 0);
    }
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/_.._etc_evil.pdf"));
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/_.._etc_evil (2).pdf"));
}

TEST_F(PdfPrinterTest, abortedJobLeavesNoFile) {
    CDC dc;
    ASSERT_TRUE(CreatePrinterDC(dc));
    ASSERT_GT(dc.StartDoc("Given up"), 0);
    dc.StartPage();
    dc.TextOut(0, 0, "x", 1);
    ASSERT_GT(dc.AbortDoc(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/Given up.pdf"));
    // Aborting has already closed the job, so there is no document left to end.
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
}

TEST_F(PdfPrinterTest, printSetupChoiceIsTheNewDefault) {
    DEVNAMES chosen = m_names;
    DEVMODE mode = m_mode;
    mode.dmPaperSize = DMPAPER_A4;
    AfxSetPrintSetupChoice(chosen, mode);
    DEVNAMES names;
    DEVMODE back;
    ASSERT_TRUE(AfxGetPrinterDeviceDefaults(&names, &back));
    EXPECT_EQ(back.dmPaperSize, DMPAPER_A4);
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(names.strDriver, names.strDevice, names.strOutput, &back));
    // 595 * 600 / 72 = 4958.3, which comes out as 4958.
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 4958); // A4 is 595 points wide
}

// One value of VELLUM_PRINTER with the expected outcome of two calls that fail independently:
// "broken" has defaults but gives no context, while an unknown name has no defaults but the
// built-in printer can still be opened by its own name.
struct FailureCase {
    const char* pszSetting;
    bool bDefaults;
    bool bContext;
};

class PrinterFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    void TearDown() override { ::unsetenv("VELLUM_PRINTER"); }
};

TEST_P(PrinterFailureTest, environmentStandsInForMissingAndBrokenPrinters) {
    const FailureCase& c = GetParam();
    ::setenv("VELLUM_PRINTER", c.pszSetting, 1);
    DEVNAMES names;
    DEVMODE mode;
    EXPECT_EQ(AfxGetPrinterDeviceDefaults(&names, &mode) != FALSE, c.bDefaults);
    CDC dc;
    EXPECT_EQ(dc.CreateDC("PDF", g_pszPdfPrinterName, "FILE:", nullptr) != FALSE, c.bContext);
    EXPECT_EQ(dc.GetSafeHdc() != nullptr, c.bContext);
}

INSTANTIATE_TEST_SUITE_P(Settings, PrinterFailureTest,
                         ::testing::Values(FailureCase{"none", false, false},
                                           FailureCase{"broken", true, false},
                                           FailureCase{"No Such Printer", false, true},
                                           FailureCase{"pdf", true, true}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // spaces of "No Such Printer" are replaced.
                             std::string name = info.param.pszSetting;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });
