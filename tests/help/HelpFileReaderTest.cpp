#include "platform/help/HelpFileReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const std::string kHeader = "HELPTEXT 1 UTF-8\n";

// EXPECT is used because ASSERT needs a function returning void. After a failed parse the caller
// still gets the HelpFile and goes on.
HelpFile ParseOk(const std::string& text) {
    HelpFile file;
    std::string error;
    EXPECT_TRUE(HelpFileReader::Parse(text, file, error)) << error;
    return file;
}

std::string Plain(const HelpText& text) {
    std::string plain;
    for (const HelpSpan& span : text)
        plain += span.text;
    return plain;
}

TEST(HelpFileReader, readsTopicsWithTheirNamesNumbersAndTitles) {
    const HelpFile file = ParseOk(kHeader + "@title Sample Help\n"
                                            "@contents contents Contents\n"
                                            "Welcome.\n"
                                            "@topic setup #102 Page Setup\n"
                                            "Margins.\n"
                                            "@topic big #4294967295 Largest Number\n");
    EXPECT_EQ(file.title, "Sample Help");
    ASSERT_EQ(file.topics.size(), 3u);
    EXPECT_EQ(file.Contents().name, "contents");
    EXPECT_FALSE(file.Contents().context);
    ASSERT_NE(file.FindByContext(102), nullptr);
    EXPECT_EQ(file.FindByContext(102)->title, "Page Setup");
    // This is the largest number that fits in 32 unsigned bits; the hugeNumber case below shows
    // that one more is refused.
    EXPECT_EQ(file.FindByName("big")->context, 4294967295u);
    EXPECT_EQ(file.FindByContext(103), nullptr);
}

TEST(HelpFileReader, gathersParagraphsHeadingsListsAndTables) {
    const HelpFile file = ParseOk(kHeader + "@contents c Contents\n"
                                            "First line\n"
                                            "second line.\n"
                                            "\n"
                                            "## Heading\n"
                                            "### Sub\n"
                                            "* item one\n"
                                            "  continued\n"
                                            "* item two\n"
                                            "| a | [[c|x|y]] |\n"
                                            "after\n");
    const std::vector<HelpBlock>& blocks = file.Contents().blocks;
    // The blank line ends the first paragraph, whose two lines are joined with a space, and the
    // indented line continues its item. Paragraph, heading, subheading, two bullets, table row and
    // final paragraph make seven.
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_EQ(Plain(blocks[0].cells[0]), "First line second line.");
    EXPECT_EQ(blocks[1].kind, HelpBlock::Kind::heading);
    EXPECT_EQ(blocks[2].kind, HelpBlock::Kind::subheading);
    EXPECT_EQ(blocks[3].kind, HelpBlock::Kind::bullet);
    EXPECT_EQ(Plain(blocks[3].cells[0]), "item one continued");
    EXPECT_EQ(Plain(blocks[4].cells[0]), "item two");
    ASSERT_EQ(blocks[5].kind, HelpBlock::Kind::tableRow);
    ASSERT_EQ(blocks[5].cells.size(), 2u);
    // Bars inside a link do not split the cell, and only the first one there parts target from
    // text, leaving x|y.
    EXPECT_EQ(Plain(blocks[5].cells[1]), "x|y");
    EXPECT_EQ(blocks[6].kind, HelpBlock::Kind::paragraph);
}

TEST(HelpFileReader, resolvesLinksByNameAndByNumberAndNamesThemAfterTheirTopic) {
    const HelpFile file = ParseOk(kHeader + "@contents c Contents\n"
                                            "See [[102]], [[setup|the setup]] and [[c]].\n"
                                            "@topic setup #102 Page Setup\n");
    const HelpText& text = file.Contents().blocks[0].cells[0];
    std::vector<std::pair<std::string, std::string>> links;
    for (const HelpSpan& span : text)
        if (span.kind == HelpSpan::Kind::link)
            links.emplace_back(span.target, span.text);
    // The topic setup is defined after the links to it, so they can be resolved only once its line
    // has been read. A numeric target is stored as the topic's name, so 102 becomes setup.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"setup", "Page Setup"}, {"setup", "the setup"}, {"c", "Contents"}};
    EXPECT_EQ(links, expected);
}

TEST(HelpFileReader, keepsMarksLiteralWhereTheyAreEscapedAndDosPathsAsWritten) {
    const HelpFile file =
        ParseOk(kHeader + "@contents c Contents\n"
                          "\\## not a heading \\*\\* C:\\DOCS\\A.TXT `&p **` **b**\n");
    const HelpText& text = file.Contents().blocks[0].cells[0];
    // The four spans are plain text, code, the single space between the marks, and bold. A
    // backslash disappears before # and *, but stays in the path, where it precedes letters.
    // Inside code the asterisks are ordinary characters.
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].text, "## not a heading ** C:\\DOCS\\A.TXT ");
    EXPECT_EQ(text[1].kind, HelpSpan::Kind::code);
    EXPECT_EQ(text[1].text, "&p **");
    EXPECT_EQ(text[3].kind, HelpSpan::Kind::bold);
}

TEST(HelpFileReader, acceptsCrLfLineEndsAByteOrderMarkAndCodePage1252) {
    const HelpFile crlf =
        ParseOk("\xEF\xBB\xBFHELPTEXT 1 UTF-8\r\n@contents c Caf\xC3\xA9\r\nText\r\n");
    EXPECT_EQ(crlf.Contents().title, "Caf\xC3\xA9");
    EXPECT_EQ(Plain(crlf.Contents().blocks[0].cells[0]), "Text");
    const HelpFile ansi = ParseOk("HELPTEXT 1 WINDOWS-1252\n@contents c Caf\xE9 \x80\n");
    // In code page 1252 the byte E9 is an accented e and 80 is the euro sign; the parsed title
    // holds them as UTF-8, C3 A9 and E2 82 AC.
    EXPECT_EQ(ansi.Contents().title, "Caf\xC3\xA9 \xE2\x82\xAC");
}

struct MalformedCase {
    const char* name;
    std::string text;
    const char* error;
    // gtest prints a parameter through this function, so a failure shows the case name instead of
    // the raw text, which may hold invalid bytes.
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class HelpFileReaderRejects : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(HelpFileReaderRejects, aMalformedFileWithAMessageNamingTheFault) {
    HelpFile file;
    std::string error;
    EXPECT_FALSE(HelpFileReader::Parse(GetParam().text, file, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Must come after kHeader: objects like these in one source file are initialised in the order of
// their definitions.
const std::string kContents = kHeader + "@contents c Contents\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileReaderRejects,
    ::testing::Values(
        MalformedCase{"empty", "", "line 1: not a help file"},
        MalformedCase{"otherText", "[Settings]\nA=1\n", "line 1: not a help file"},
        MalformedCase{"version", "HELPTEXT 2 UTF-8\n@contents c C\n",
                      "unsupported help file version \"2\""},
        MalformedCase{"charset", "HELPTEXT 1 LATIN-9\n@contents c C\n", "character set"},
        MalformedCase{"noTopics", kHeader + "@title T\n", "no contents topic"},
        MalformedCase{"textFirst", kHeader + "hello\n", "line 2: text before the first topic"},
        MalformedCase{"topicFirst", kHeader + "@topic a A\n",
                      "line 2: the first topic must be the contents"},
        MalformedCase{"twoContents", kContents + "@contents d D\n",
                      "line 3: a second contents topic"},
        MalformedCase{"unknownDirective", kContents + "@include x\n",
                      "line 3: unknown directive \"@include\""},
        MalformedCase{"lateTitle", kContents + "@title T\n", "line 3: @title must come once"},
        MalformedCase{"noTitle", kContents + "@topic a\n", "line 3: the topic \"a\" needs a title"},
        MalformedCase{"badName", kContents + "@topic a/b A\n", "line 3: a topic needs a name"},
        MalformedCase{"digitName", kContents + "@topic 102 A\n", "line 3: a topic needs a name"},
        MalformedCase{"longName", kContents + "@topic " + std::string(65, 'n') + " A\n",
                      "a topic needs a name"},
        MalformedCase{"badNumber", kContents + "@topic a #1x A\n", "\"1x\" is not a number"},
        MalformedCase{"hugeNumber", kContents + "@topic a #4294967296 A\n",
                      "\"4294967296\" is not a number"},
        MalformedCase{"manyDigits", kContents + "@topic a #99999999999999999999999 A\n",
                      "is not a number"},
        MalformedCase{"sameName", kContents + "@topic c C2\n",
                      "line 3: a second topic named \"c\""},
        MalformedCase{"sameNumber", kContents + "@topic a #5 A\n@topic b #5 B\n",
                      "line 4: a second topic with the context number 5"},
        MalformedCase{"unclosedLink", kContents + "see [[c\n",
                      "line 3: a link \"[[\" is not closed"},
        MalformedCase{"emptyLink", kContents + "see [[ |x]]\n", "a link has no target"},
        MalformedCase{"unclosedBold", kContents + "one\n**two\n", "line 3: bold text"},
        MalformedCase{"unclosedCode", kContents + "`code\n", "code text"},
        MalformedCase{"unknownLink", kContents + "see [[nowhere]]\n",
                      "the unknown topic \"nowhere\""},
        MalformedCase{"unknownNumber", kContents + "see [[103]]\n", "the unknown topic \"103\""},
        MalformedCase{"openRow", kContents + "| a | b\n", "line 3: a table row must begin and end"},
        MalformedCase{"emptyItem", kContents + "* \n", "empty heading or list item"},
        MalformedCase{"badUtf8", kContents + "caf\xE9\n", "line 3: the text is not valid UTF-8"},
        MalformedCase{"overlongUtf8", kContents + "\xC0\xAF\n", "not valid UTF-8"},
        MalformedCase{"surrogateUtf8", kContents + "\xED\xA0\x80\n", "not valid UTF-8"},
        MalformedCase{"nulByte", kContents + std::string("a\0b", 3), "NUL byte"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(HelpFileReader, refusesAFileLargerThanItsLimitBeforeReadingIt) {
    char pattern[] = "/tmp/vellum-help-big-XXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    // ftruncate sets the length without writing data, so a file one byte over the limit is cheap
    // to make.
    ASSERT_EQ(::ftruncate(fd, HelpFileReader::kMaxFileSize + 1), 0);
    ::close(fd);
    HelpFile file;
    std::string error;
    EXPECT_FALSE(HelpFileReader::Load(pattern, file, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    ::unlink(pattern);
}

TEST(HelpFileReader, survivesDeeplyNestedAndLongMarkup) {
    // Marks are never nested, so no input can drive the reader into deep recursion.
    std::string text = kContents + std::string(200000, '[') + "\n";
    HelpFile file;
    std::string error;
    // The brackets open a link that is never closed, so this parse must fail. The 100000 asterisks
    // below make 50000 bold marks, an even number, so each opening one has a partner.
    EXPECT_FALSE(HelpFileReader::Parse(text, file, error));
    text = kContents + std::string(100000, '*') + "\n";
    EXPECT_TRUE(HelpFileReader::Parse(text, file, error)) << error;
}

} // namespace
