/*
 * Loads the shipped manual through HelpFileReader and checks its content rather than the reader.
 * The fixture parses the file anew for each test; the tests then look topics up by context number,
 * flatten them to plain text and search that text, or follow the links from the contents. A change
 * to the manual that drops a topic, a described code or a link fails here.
 */
#include "platform/help/HelpFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

std::string ReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Words divided by single blanks, so that texts wrapped differently compare equal.
std::string Words(const std::string& text) {
    // Extraction skips blanks and line ends alike, so "a\n  b" becomes "a b".
    std::istringstream in(text);
    std::string words;
    for (std::string word; in >> word;)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

// Flattens blocks, cells and spans in order. The blank after each span keeps the words of
// neighbouring cells apart, so a phrase searched for here must lie within one span or go through
// Words first.
std::string PlainBody(const HelpTopic& topic) {
    std::string body;
    for (const HelpBlock& block : topic.blocks)
        for (const HelpText& text : block.cells)
            for (const HelpSpan& span : text)
                body += span.text + " ";
    return body;
}

class Manual : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running on an empty file.
        ASSERT_TRUE(HelpFileReader::Load(VELLUM_MANUAL, m_file, error)) << error;
    }
    HelpFile m_file;
};

TEST_F(Manual, hasTheContentsAndTheTopicsTheEditorAsksFor) {
    EXPECT_FALSE(m_file.title.empty());
    EXPECT_FALSE(m_file.Contents().title.empty());
    EXPECT_FALSE(m_file.Contents().blocks.empty());
    for (DWORD context : {102u, 103u, 105u}) {
        const HelpTopic* pTopic = m_file.FindByContext(context);
        ASSERT_NE(pTopic, nullptr) << context;
        EXPECT_FALSE(pTopic->title.empty()) << context;
        EXPECT_GT(PlainBody(*pTopic).size(), 200u) << context;
    }
}

TEST_F(Manual, describesThePageSetupCodesAndTheNewDialogsThreeTypes) {
    const std::string setup = PlainBody(*m_file.FindByContext(102));
    for (const char* code : {"&f", "&p", "%x", "%I", "%%", "File Time", "System Time", "Margins"})
        EXPECT_NE(setup.find(code), std::string::npos) << code;
    const std::string newFile = PlainBody(*m_file.FindByContext(105));
    for (const char* type : {"TXT", "INI", "BAT", "Cancel"})
        EXPECT_NE(newFile.find(type), std::string::npos) << type;
}

TEST_F(Manual, showsTheSameLicenseAsTheRepository) {
    // Both sides go through Words, because the manual may break its lines elsewhere than the
    // license file does.
    const std::string license = Words(ReadText(VELLUM_LICENSE));
    ASSERT_FALSE(license.empty());
    EXPECT_NE(Words(PlainBody(*m_file.FindByContext(103))).find(license), std::string::npos);
}

TEST_F(Manual, leadsFromTheContentsToEveryTopic) {
    // The contents topic counts as reached from the start. insert().second is true only for a name
    // seen for the first time, so topics that link to each other are visited once and the walk
    // ends.
    std::set<std::string> reached = {m_file.Contents().name};
    std::vector<const HelpTopic*> pending = {&m_file.Contents()};
    while (!pending.empty()) {
        const HelpTopic* pTopic = pending.back();
        pending.pop_back();
        for (const HelpBlock& block : pTopic->blocks)
            for (const HelpText& text : block.cells)
                for (const HelpSpan& span : text)
                    if (span.kind == HelpSpan::Kind::link && reached.insert(span.target).second)
                        pending.push_back(m_file.FindByName(span.target));
    }
    // A topic missing from the set exists in the file but cannot be reached by links.
    for (const HelpTopic& topic : m_file.topics)
        EXPECT_TRUE(reached.count(topic.name)) << topic.name;
}

} // namespace
