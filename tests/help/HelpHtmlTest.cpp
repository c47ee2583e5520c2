/*
 * Parses small help texts with HelpFileReader and checks the HTML that HelpHtml::Render makes from
 * their contents topic: escaping, grouping of items and rows, and link text.
 */
#include "platform/help/HelpHtml.h"
#include "platform/help/HelpFileReader.h"

#include <gtest/gtest.h>

namespace {

// The body goes between the contents line and a second topic, so it must end in a newline, or the
// @topic line would run on from it. Both titles carry characters that HTML has to escape.
HelpFile Parse(const std::string& body) {
    HelpFile file;
    std::string error;
    EXPECT_TRUE(HelpFileReader::Parse("HELPTEXT 1 UTF-8\n@contents c <Contents>\n" + body +
                                          "@topic t #7 Other & more\n",
                                      file, error))
        << error;
    return file;
}

TEST(HelpHtml, escapesEveryTextFromTheFile) {
    const HelpFile file =
        Parse("<script>alert('x')</script> & \"q\" **<b>** `<i>` [[t|<a href=x>]]\n");
    // The second argument is extra text that also ends up in the page, so it has to be escaped
    // like the topic itself.
    const std::string html = HelpHtml::Render(file.Contents(), "<note>");
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<note>"), std::string::npos);
    EXPECT_EQ(html.find("<a href=x>"), std::string::npos);
    EXPECT_NE(html.find("<h1>&lt;Contents&gt;</h1>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;q&quot;"),
              std::string::npos);
    EXPECT_NE(html.find("<b>&lt;b&gt;</b>"), std::string::npos);
    EXPECT_NE(html.find("<code>&lt;i&gt;</code>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"topic:t\">&lt;a href=x&gt;</a>"), std::string::npos);
    EXPECT_NE(html.find("&lt;note&gt;"), std::string::npos);
}

TEST(HelpHtml, groupsConsecutiveItemsIntoOneListAndRowsIntoOneTable) {
    const HelpFile file = Parse("* one\n* two\n| a | b |\n| c | d |\n* three\ntext\n");
    const std::string html = HelpHtml::Render(file.Contents());
    // The table ends the first list, so the item after it opens a new one.
    const std::string expected = "<ul>\n<li>one</li>\n<li>two</li>\n</ul>\n"
                                 "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
                                 "<tr><td>a</td><td>b</td></tr>\n"
                                 "<tr><td>c</td><td>d</td></tr>\n</table>\n"
                                 "<ul>\n<li>three</li>\n</ul>\n<p>text</p>\n";
    EXPECT_NE(html.find(expected), std::string::npos) << html;
}

TEST(HelpHtml, namesALinkAfterItsTopicWhenItGivesNoText) {
    const HelpFile file = Parse("see [[7]]\n");
    // The link address uses the topic's name even when the source gives its number, so 7 becomes
    // topic:t.
    EXPECT_NE(HelpHtml::Render(file.Contents()).find("<a href=\"topic:t\">Other &amp; more</a>"),
              std::string::npos);
}

} // namespace
