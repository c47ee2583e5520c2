/*
 * Checks how PdfOperationsOf parses page content and how PdfContentWriter writes it back. Most
 * tests go through Rewritten, which parses the text, gives the writer a callback that picks a font
 * for each glyph run, and returns the result for comparison. Runs of placed glyphs are joined,
 * saved states that draw nothing are dropped, and rectangular clipping paths shrink to one
 * operator. The reader tests at the end fix which content is refused and how operands are read.
 */
#include "platform/pdf/PdfContentWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Content as written back, each run of glyphs shown with the widths given
// (glyph 1 is 500 wide, glyph 2 600) and named /R.
std::string Rewritten(const std::string& content, const PdfFontWidths* pWidths = nullptr) {
    const std::optional<PdfContent> parsed = PdfOperationsOf(content);
    if (!parsed)
        return "(unread)";
    // With no font from the callback a run stays as it was, so calls without widths test the rest
    // of the writer. The widths go on as a pointer and must live until Write returns.
    PdfContentWriter writer([&](const PdfGlyphRun&) -> std::optional<PdfRunFont> {
        if (pWidths == nullptr)
            return std::nullopt;
        return PdfRunFont{"/R", pWidths};
    });
    return writer.Write(parsed->operations);
}

PdfFontWidths Widths(double dFirst, double dSecond) {
    PdfFontWidths widths;
    widths.SetWidth(1, dFirst);
    widths.SetWidth(2, dSecond);
    return widths;
}

// A string literal would end at its first zero byte, and the two-byte glyph codes here begin with
// one.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (int n : bytes)
        text += static_cast<char>(n);
    return text;
}

// Three glyphs at 10 points: 5 and 6 points apart, as Qt's writer places
// each glyph on its own.
const std::string kRun = "BT\n/F7 10 Tf\n1 0 0 -1 0 0 Tm\n0 -8 Td\n<0001> Tj\n5 0 Td\n"
                         "<0002> Tj\n6 0 Td\n<0001> Tj\nET\n";

} // namespace

TEST(PdfContentWriterTest, aRunWhoseMovesAreItsWidthsBecomesOneString) {
    const PdfFontWidths widths = Widths(500, 600);
    // Widths are thousandths of the font size: at 10 points 500 moves 5 and 600 moves 6, just what
    // the Td operators did, so they can go.
    EXPECT_EQ(Rewritten(kRun, &widths), "BT\n/R 10 Tf\n1 0 0 -1 0 0 Tm\n0 -8 Td\n" +
                                            Bytes({'(', 0, 1, 0, 2, 0, 1, ')'}) + " Tj\nET\n");
}

TEST(PdfContentWriterTest, aGlyphThatMovesOtherThanItsWidthGetsTheDifference) {
    // Glyph 1 is 400 wide but moves 500 thousandths: 100 less than shown.
    const PdfFontWidths widths = Widths(400, 600);
    // A number in a TJ array is subtracted from the move, so 400 - (-100) gives the 500 wanted.
    // Glyph 2 moves its own 600 and shares a string with the last glyph, which has no move after
    // it to correct.
    EXPECT_EQ(Rewritten(kRun, &widths), "BT\n/R 10 Tf\n1 0 0 -1 0 0 Tm\n0 -8 Td\n[" +
                                            Bytes({'(', 0, 1, ')'}) + "-100" +
                                            Bytes({'(', 0, 2, 0, 1, ')'}) + "] TJ\nET\n");
}

TEST(PdfContentWriterTest, textThatIsNoPlacedRunStaysAsItWas) {
    const PdfFontWidths widths = Widths(500, 600);
    // Each case is already laid out as the writer does it, one operator to a line, so unchanged
    // operations give back the same text.
    const struct {
        const char* pszWhy;
        std::string content;
    } cases[] = {
        {"a glyph off the baseline", "BT\n/F7 10 Tf\n0 0 Td\n<0001> Tj\n5 1 Td\n<0002> Tj\nET\n"},
        {"a one-byte code", "BT\n/F7 10 Tf\n0 0 Td\n<01> Tj\nET\n"},
        {"a line move", "BT\n/F7 10 Tf\n0 0 Td\n<0001> Tj\nT*\nET\n"},
        {"no font", "BT\n0 0 Td\n<0001> Tj\nET\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        EXPECT_EQ(Rewritten(c.content, &widths), c.content);
    }
    EXPECT_EQ(Rewritten(kRun), kRun) << "a run whose font is not one to rewrite";
}

TEST(PdfContentWriterTest, codesThatAreDelimitersOrLineEndsAreEscaped) {
    // Every glyph moves its width: one string.
    PdfFontWidths widths;
    // Covers every code used below: 500 at 10 points is the 5 of each Td.
    widths.SetDefault(500);
    const std::string content = "BT\n/F7 10 Tf\n0 0 Td\n<0D28> Tj\n5 0 Td\n<295C> Tj\n"
                                "5 0 Td\n<0A00> Tj\nET\n";
    const std::string written = Rewritten(content, &widths);
    // In a PDF string a bare CR would read back as LF, and parentheses and backslashes have a
    // meaning of their own, so these get a backslash. The zero byte needs none.
    EXPECT_NE(written.find("(\\r\\(\\)\\\\\\n" + Bytes({0}) + ")"), std::string::npos) << written;
    // And the string reads back as the codes it came from.
    const std::optional<PdfContent> parsed = PdfOperationsOf(written);
    ASSERT_TRUE(parsed);
    std::string shown;
    for (const PdfOperation& operation : parsed->operations)
        if (operation.strOperator == "TJ" || operation.strOperator == "Tj")
            for (const PdfOperand& operand : operation.operands)
                shown += operand.Bytes();
    EXPECT_EQ(shown, Bytes({0x0D, 0x28, 0x29, 0x5C, 0x0A, 0}));
}

TEST(PdfContentWriterTest, aSavedStateRestoredBeforeAnythingIsDrawnIsLeftOut) {
    EXPECT_EQ(Rewritten("q\n0 0 0 SCN\n1 w 2 J 2 j [] 0 d\nQ\n"), "");
    // The empty pair goes, and so does the inner state that only sets a line width. The outer
    // state stays because a rectangle is filled inside it.
    EXPECT_EQ(Rewritten("q Q q\nq 1 w Q\n0 0 5 5 re f\nQ\n"), "q\n0 0 5 5 re\nf\nQ\n");
    // Drawing inside an inner state keeps the outer one.
    EXPECT_EQ(Rewritten("q\n1 0 0 1 5 5 cm\nq\n0 0 5 5 re\nf\nQ\nQ\n"),
              "q\n1 0 0 1 5 5 cm\nq\n0 0 5 5 re\nf\nQ\nQ\n");
    // A restore without a save is no state to leave out.
    EXPECT_EQ(Rewritten("Q\n"), "Q\n");
}

TEST(PdfContentWriterTest, aRectangularClippingPathBecomesARectangle) {
    // The size is the difference of the corners: 4508 - 150 = 4358 wide and 696 - 597 = 99 high.
    EXPECT_EQ(Rewritten("150 597 m\n4508 597 l\n4508 696 l\n150 696 l\n150 597 l\nh\nW* n\n"
                        "0 0 5 5 re\nf\n"),
              "150 597 4358 99 re\nW*\nn\n0 0 5 5 re\nf\n");
    // Any other path goes as it was.
    const std::string notARectangle = "0 0 m\n10 0 l\n10 10 l\n0 11 l\n0 0 l\nh\nW\nn\n";
    EXPECT_EQ(Rewritten(notARectangle), notARectangle);
    // A true rectangle, but filled and not clipped to, so it keeps its lines.
    const std::string painted = "0 0 m\n10 0 l\n10 10 l\n0 10 l\n0 0 l\nh\nf\n";
    EXPECT_EQ(Rewritten(painted), painted);
}

TEST(PdfContentReaderTest, contentThatIsNotRewrittenIsRefused) {
    // In turn: an inline image, a dictionary operand, an escape in a name, operands without an
    // operator, an unclosed string, a digit that is not hexadecimal, and braces. One such item
    // refuses the whole content.
    for (const char* pszContent :
         {"BI /W 1 /H 1 /BPC 1 /CS /G ID \x01 EI\n", "/Span << /MCID 0 >> BDC\n", "/A#20B gs\n",
          "1 2\n", "(unterminated Tj\n", "<0G> Tj\n", "{ } foo\n"}) {
        SCOPED_TRACE(pszContent);
        EXPECT_FALSE(PdfOperationsOf(pszContent));
    }
}

TEST(PdfContentReaderTest, operandsReadAsWritten) {
    const std::optional<PdfContent> parsed =
        PdfOperationsOf("% a comment\n(a\\)b\\051\\\nc\\n\r\n) -.5 +3 /Name [1 [2] (x)] true x\n");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->operations.size(), 1u);
    const PdfOperation& operation = parsed->operations[0];
    EXPECT_EQ(operation.strOperator, "x");
    ASSERT_EQ(operation.operands.size(), 6u);
    // The escaped parenthesis and octal 051 both give ")", the backslash before the line end joins
    // the lines, \n gives one LF, and the raw CR LF counts as a single LF.
    EXPECT_EQ(operation.operands[0].Bytes(), "a)b)c\n\n");
    EXPECT_DOUBLE_EQ(operation.operands[1].dNumber, -0.5);
    EXPECT_FALSE(operation.operands[1].IsInteger());
    EXPECT_DOUBLE_EQ(operation.operands[2].dNumber, 3);
    EXPECT_TRUE(operation.operands[2].IsInteger());
    EXPECT_EQ(operation.operands[3].text, "/Name");
    // A nested array is one operand, kept as its source text.
    EXPECT_EQ(operation.operands[4].text, "[1 [2] (x)]");
    EXPECT_EQ(operation.operands[5].text, "true");
}
