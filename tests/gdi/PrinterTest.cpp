#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/PrinterSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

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

struct WordBox {
    double xMin = -1, yMin = -1;
};

// The position of a word on the first page, in points from the top-left corner.
WordBox FindWord(const std::string& pdf, const std::string& word) {
    const std::string html = RunCommand("pdftotext -bbox '" + pdf + "' -");
    const std::regex pattern("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + word +
                             "</word>");
    std::smatch match;
    if (!std::regex_search(html, match, pattern))
        return {};
    return {std::stod(match[1]), std::stod(match[2])};
}

class PdfPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vellum-pdf-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        ::setenv("VELLUM_PRINTER", "pdf", 1);
        ::setenv("VELLUM_PDF_DIR", m_dir.c_str(), 1);
        ASSERT_TRUE(AfxGetPrinterDeviceDefaults(&m_names, &m_mode));
        m_mode.dmPaperSize = DMPAPER_LETTER;
    }
    void TearDown() override {
        ::unsetenv("VELLUM_PRINTER");
        ::unsetenv("VELLUM_PDF_DIR");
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
    EXPECT_NEAR(first.xMin, (150 + 600) * 72.0 / 600, 2.0);
    EXPECT_NEAR(first.yMin, (150 + 1200) * 72.0 / 600, 3.0);
    const std::string pages = RunCommand("pdfinfo '" + pdf + "' | grep '^Pages:'");
    EXPECT_NE(pages.find("2"), std::string::npos) << pages;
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
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 4958); // A4 is 595 points wide
}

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
                             std::string name = info.param.pszSetting;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });
