/*
 * Round-trips the text forms of a help request and of a viewer state, and feeds damaged lines to
 * both decoders. Each round trip encodes an object, decodes the text into a fresh one and compares
 * field by field, so a value lost in either direction shows up. The request has to come out as a
 * single line without raw newlines or high bytes.
 */
#include "platform/help/HelpRequest.h"
#include "platform/help/HelpViewerState.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpRequest, survivesItsTextFormWithBlanksNewlinesAndAnyBytes) {
    HelpRequest request;
    request.command = HelpRequest::Command::context;
    request.data = 4294967295u;
    request.owner = 0xFFFFFFFFFFFFFFFFull;
    request.pid = 1234;
    // The literal %41 would come back as the letter A if the encoder left the percent sign itself
    // unescaped.
    request.helpFile = "C:\\MY HELP\n%41=\xE9.hlp";
    request.requesterDir = "";
    const std::string line = request.Encode();
    EXPECT_EQ(line.find_first_of("\n\xE9"), std::string::npos);
    HelpRequest decoded;
    ASSERT_TRUE(HelpRequest::Decode(line, decoded));
    EXPECT_EQ(decoded.command, request.command);
    EXPECT_EQ(decoded.data, request.data);
    EXPECT_EQ(decoded.owner, request.owner);
    EXPECT_EQ(decoded.pid, request.pid);
    EXPECT_EQ(decoded.helpFile, request.helpFile);
    EXPECT_EQ(decoded.requesterDir, request.requesterDir);
}

TEST(HelpRequest, rejectsMalformedLines) {
    // Among the cases are a missing and an extra field, numbers one past 32 and 64 bits, a text
    // without its leading =, a cut-off escape and a doubled blank.
    const char* const lines[] = {
        "",
        "contents 0 0 0 =a",
        "contents 0 0 0 =a =b extra",
        "open 0 0 0 =a =b",
        "context 4294967296 0 0 =a =b",
        "context -1 0 0 =a =b",
        "context 1 18446744073709551616 0 =a =b",
        "context 1 0 0 a =b",
        "context 1 0 0 =%4 =b",
        "context 1 0 0 =%zz =b",
        "context  1 0 0 =a =b",
    };
    for (const char* line : lines) {
        HelpRequest request;
        EXPECT_FALSE(HelpRequest::Decode(line, request)) << line;
    }
}

TEST(HelpViewerState, survivesItsTextForm) {
    HelpViewerState state{42, "/a b/c.hlp",    "license", "103", "Help - License",
                          "", "Cannot find x."};
    HelpViewerState decoded;
    ASSERT_TRUE(HelpViewerState::Decode(state.Encode(), decoded));
    EXPECT_EQ(decoded.pid, 42u);
    EXPECT_EQ(decoded.file, state.file);
    EXPECT_EQ(decoded.topic, state.topic);
    EXPECT_EQ(decoded.context, state.context);
    EXPECT_EQ(decoded.caption, state.caption);
    EXPECT_EQ(decoded.note, state.note);
    EXPECT_EQ(decoded.message, state.message);
    EXPECT_FALSE(HelpViewerState::Decode("pid=1 file=a", decoded));
}

} // namespace
