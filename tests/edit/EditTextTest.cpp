/*
 * Checks EditText, the byte buffer behind the edit tests, without any control: lines, selection,
 * replacing, the size limit, undo and redo, and searching. Most tests fill a text through TextOf,
 * place the selection with SetSel, edit it and compare the bytes and the caret. The order matters,
 * because ReplaceSel and the delete calls work on the current selection, and SetText resets the
 * caret, the undo history and the modified flag. The texts with CRLF breaks also check that no
 * step leaves the caret between a CR and its LF.
 */
#include "platform/edit/EditText.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// Fails the running test if the bytes are refused, as happens above the limit; the caret of the
// returned text is at 0.
EditText TextOf(std::string_view bytes) {
    EditText text;
    EditChange change;
    EXPECT_TRUE(text.SetText(bytes, change));
    return text;
}

} // namespace

TEST(EditText, keepsEveryByteValueThroughSetAndGet) {
    std::string all;
    // The counter is an int because a char could never reach 256. The zero byte comes first, so a
    // text that ended at NUL would come back empty.
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const EditText text = TextOf(all);
    EXPECT_EQ(text.GetText(), all);
    EXPECT_EQ(text.GetLength(), 256);
}

TEST(EditText, countsLoneCrAndLfAsOneByteAndCrLfAsTwo) {
    // The s suffix makes a std::string that keeps the NUL and the "e" behind it. A plain literal
    // passed as a string view would end at the NUL.
    const EditText text = TextOf("a\rb\nc\r\nd\0e"s);
    EXPECT_EQ(text.GetLength(), 10);
    ASSERT_EQ(text.GetLineCount(), 2);
    EXPECT_EQ(text.GetLineStart(1), 7);
    EXPECT_EQ(text.GetLineLength(0), 5);
    EXPECT_EQ(text.GetLineLength(1), 3);
    // Both bytes of the break belong to the line they end, though its length of 5 leaves them out.
    EXPECT_EQ(text.LineFromOffset(5), 0);
    EXPECT_EQ(text.LineFromOffset(6), 0);
    EXPECT_EQ(text.LineFromOffset(7), 1);
}

// nCaretAfter tells which end of the adjusted selection holds the caret. A selection made
// backwards keeps it at the start: from 5 to 3 becomes 2 to 5 with the caret at 2.
struct SelCase {
    const char* name;
    int nAnchor, nCaret;
    int nStart, nEnd, nCaretAfter;
};

// "ab\r\ncd": offset 3 lies between the CR and the LF.
const SelCase kSelCases[] = {
    {"emptyInsideBreakGoesToLineEnd", 3, 3, 2, 2, 2},
    {"forwardEndInsideBreakTakesIt", 0, 3, 0, 4, 4},
    {"backwardEndInsideBreakTakesIt", 5, 3, 2, 5, 2},
    {"startInsideBreakTakesIt", 3, 6, 2, 6, 6},
    {"outsideTheTextIsClamped", -4, 99, 0, 6, 6},
    {"aroundTheBreakStaysAsIs", 2, 4, 2, 4, 4},
};

class EditTextSel : public testing::TestWithParam<SelCase> {};

// A selection that ends inside the break grows to take both bytes, so 0 to 3 becomes 0 to 4. An
// empty one at 3 moves back to 2, the end of the line, and offsets outside the text are clamped to
// 0 and 6.
TEST_P(EditTextSel, neverSplitsALineBreak) {
    const SelCase& c = GetParam();
    EditText text = TextOf("ab\r\ncd");
    text.SetSel(c.nAnchor, c.nCaret);
    EXPECT_EQ(text.GetSelStart(), c.nStart);
    EXPECT_EQ(text.GetSelEnd(), c.nEnd);
    EXPECT_EQ(text.GetCaret(), c.nCaretAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTextSel, testing::ValuesIn(kSelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The selection from nAnchor to nCaret in "before" is replaced by "inserted". Equal offsets make
// it a plain insertion, and an empty "inserted" makes it a deletion.
struct ReplaceCase {
    const char* name;
    const char* before;
    int nAnchor, nCaret;
    const char* inserted;
    const char* after;
    int nCaretAfter;
};

// In the last two cases the edit itself brings a CR and an LF together. The caret would land at 2,
// between them, and has to move on to 3.
const ReplaceCase kReplaceCases[] = {
    {"insertsAtTheCaret", "ab", 1, 1, "X", "aXb", 2},
    {"replacesTheSelectedBreak", "ab\r\ncd", 2, 4, "-", "ab-cd", 3},
    {"insertsBeforeABreak", "ab\r\ncd", 2, 2, "\r\n", "ab\r\n\r\ncd", 4},
    {"crBeforeALoneLfMakesABreakAndTheCaretPassesIt", "a\nb\r", 1, 1, "\r", "a\r\nb\r", 3},
    {"removingTheTextBetweenCrAndLfJoinsThem", "a\rX\nb", 2, 3, "", "a\r\nb", 3},
};

class EditTextReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(EditTextReplace, putsTheCaretAfterTheNewText) {
    const ReplaceCase& c = GetParam();
    EditText text = TextOf(c.before);
    text.SetSel(c.nAnchor, c.nCaret);
    const EditChange change = text.ReplaceSel(c.inserted);
    EXPECT_TRUE(change.bChanged);
    EXPECT_EQ(text.GetText(), c.after);
    // Start and end are equal, so the new text is not left selected.
    EXPECT_EQ(text.GetSelStart(), c.nCaretAfter);
    EXPECT_EQ(text.GetSelEnd(), c.nCaretAfter);
    EXPECT_FALSE(text.IsInsideBreak(text.GetCaret()));
    EXPECT_TRUE(text.GetModify());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTextReplace, testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditTextLimit, refusesASetTextOverTheLimitAndKeepsTheOldText) {
    EditText text = TextOf("keep");
    EditChange change;
    // SetText takes all or nothing: one byte above the default limit of 65534 is refused whole,
    // while ReplaceSel cuts its text to what fits.
    EXPECT_FALSE(text.SetText(std::string(65535, 'x'), change));
    EXPECT_FALSE(change.bChanged);
    EXPECT_EQ(text.GetText(), "keep");
    EXPECT_TRUE(text.SetText(std::string(65534, 'x'), change));
    EXPECT_EQ(text.GetLength(), 65534);
}

TEST(EditTextLimit, cutsAnInsertionToWhatFitsAndReportsIt) {
    EditText text = TextOf(std::string(65530, 'a'));
    text.SetSel(10, 10);
    // There is room for four bytes, so "0123" goes in. The 65520 bytes that followed the caret
    // must all still be there, now starting at 14.
    const EditChange change = text.ReplaceSel("0123456789");
    EXPECT_TRUE(change.bChanged);
    EXPECT_TRUE(change.bMaxText);
    EXPECT_EQ(text.GetLength(), 65534);
    EXPECT_EQ(text.GetText().substr(10, 4), "0123");
    EXPECT_EQ(text.GetText().substr(14), std::string(65520, 'a'));
}

TEST(EditTextLimit, neverCutsBetweenCrAndLf) {
    EditText text = TextOf(std::string(65531, 'a'));
    text.SetSel(0, 0);
    // Three bytes would fit, but the third is the CR of a break. The cut moves back before it, so
    // only "xy" goes in and one byte of room stays unused.
    text.ReplaceSel("xy\r\nz");
    EXPECT_EQ(text.GetText().substr(0, 3), "xya");
    EXPECT_EQ(text.GetLength(), 65533);
}

TEST(EditTextLimit, refusesAnInsertionIntoAFullTextWithoutTouchingTheSelection) {
    EditText text = TextOf(std::string(65534, 'a'));
    text.SetLimit(65534);
    text.SetSel(0, 0);
    // Nothing fits, so this must not count as an edit: there is no undo step and no modified flag,
    // and only bMaxText tells the caller why.
    const EditChange typed = text.ReplaceSel("b", true, EditKind::Typing);
    EXPECT_FALSE(typed.bChanged);
    EXPECT_TRUE(typed.bMaxText);
    EXPECT_EQ(text.GetText(), std::string(65534, 'a'));
    EXPECT_FALSE(text.GetModify());
    EXPECT_FALSE(text.CanUndo());
}

TEST(EditTextLimit, replacingASelectionCountsTheRoomItFrees) {
    EditText text = TextOf(std::string(65534, 'a'));
    text.SetSel(0, 3);
    // The text is full, but the three selected bytes are taken off first, so three new ones fit
    // exactly and the limit is not reported.
    const EditChange change = text.ReplaceSel("bcd");
    EXPECT_FALSE(change.bMaxText);
    EXPECT_EQ(text.GetText().substr(0, 4), "bcda");
}

TEST(EditTextLimit, zeroSetsTheLargestLimit) {
    EditText text;
    EXPECT_EQ(text.GetLimit(), 65534);
    // Zero does not mean an empty text: it sets 65535, one byte more than the default.
    text.SetLimit(0);
    EXPECT_EQ(text.GetLimit(), 65535);
    text.SetLimit(5);
    text.ReplaceSel("1234567");
    EXPECT_EQ(text.GetText(), "12345");
}

TEST(EditTextUndo, takesBackARunOfTypingAsOneStepAndRedoesIt) {
    EditText text = TextOf("x");
    text.SetSel(1, 1);
    // Each letter is a separate call. Typing edits that follow one another at the caret join into
    // one undo step, so a single undo takes back all three.
    for (const char* ch : {"a", "b", "c"})
        text.ReplaceSel(ch, true, EditKind::Typing);
    ASSERT_EQ(text.GetText(), "xabc");
    EditChange change = text.Undo();
    EXPECT_TRUE(change.bChanged);
    EXPECT_EQ(text.GetText(), "x");
    EXPECT_EQ(text.GetCaret(), 1);
    EXPECT_FALSE(text.CanUndo());
    text.Redo();
    EXPECT_EQ(text.GetText(), "xabc");
    EXPECT_EQ(text.GetCaret(), 4);
}

TEST(EditTextUndo, stepsBackOneEditAtATime) {
    EditText text = TextOf("one");
    text.SetSel(0, 3);
    text.ReplaceSel("two");
    text.SetSel(3, 3);
    text.ReplaceSel("\r\n", true, EditKind::Typing);
    // This continues the typed break and shares its undo step. The plain replacement before them
    // stays separate, and moving the caret to 0 afterwards makes the "y" a step of its own.
    text.ReplaceSel("x", true, EditKind::Typing);
    text.SetSel(0, 0);
    text.ReplaceSel("y", true, EditKind::Typing);
    EXPECT_EQ(text.GetText(), "ytwo\r\nx");
    const char* expected[] = {"two\r\nx", "two", "one"};
    for (const char* step : expected) {
        text.Undo();
        EXPECT_EQ(text.GetText(), step);
    }
    EXPECT_FALSE(text.CanUndo());
    EXPECT_TRUE(text.CanRedo());
}

TEST(EditTextUndo, restoresTheSelectionThatTheEditReplaced) {
    EditText text = TextOf("hello world");
    // The anchor is after the caret, so the undo has to bring back the direction of the selection
    // as well as its range.
    text.SetSel(11, 6);
    text.ReplaceSel("there");
    text.Undo();
    EXPECT_EQ(text.GetText(), "hello world");
    EXPECT_EQ(text.GetAnchor(), 11);
    EXPECT_EQ(text.GetCaret(), 6);
}

TEST(EditTextUndo, backspaceRunIsOneStepAndTakesWholeBreaks) {
    EditText text = TextOf("ab\r\ncd");
    text.SetSel(5, 5);
    text.DeleteBack();
    // The first call takes the "c" and the second takes CR and LF together, which moves the caret
    // from 4 to 2.
    text.DeleteBack();
    EXPECT_EQ(text.GetText(), "abd");
    EXPECT_EQ(text.GetCaret(), 2);
    // Deleting forward does not join the backspace run, so two undos are needed to get back to the
    // start.
    text.DeleteForward();
    EXPECT_EQ(text.GetText(), "ab");
    text.Undo();
    EXPECT_EQ(text.GetText(), "abd");
    text.Undo();
    EXPECT_EQ(text.GetText(), "ab\r\ncd");
    EXPECT_EQ(text.GetCaret(), 5);
}

TEST(EditTextUndo, aNewEditEndsTheRedoAndAnUndoableReplaceEmptiesTheHistory) {
    EditText text = TextOf("a");
    text.ReplaceSel("b");
    text.Undo();
    // The undone "b" can no longer be redone, because a redo would apply to a text that this edit
    // has changed.
    text.ReplaceSel("c");
    EXPECT_FALSE(text.CanRedo());
    // With false as the second argument the edit is not recorded, and the earlier steps are
    // dropped too, so even the "c" cannot be undone.
    text.ReplaceSel("d", false);
    EXPECT_FALSE(text.CanUndo());
    EXPECT_EQ(text.GetText(), "cda");
}

TEST(EditTextUndo, setTextEmptiesTheHistoryAndClearsTheModifiedFlag) {
    EditText text = TextOf("a");
    text.ReplaceSel("b");
    EditChange change;
    text.SetText("new", change);
    EXPECT_FALSE(text.CanUndo());
    EXPECT_FALSE(text.GetModify());
    // The insertion had left the caret at 1; a new text starts at 0 again.
    EXPECT_EQ(text.GetCaret(), 0);
}

// Searching down, a match may start at nStart itself. Searching up, it has to lie before nStart,
// so from 16 the "CAT" at 16 is passed over. nFound is -1 when nothing matches, and an empty
// search text never matches.
struct FindCase {
    const char* name;
    const char* what;
    int nStart;
    bool bMatchCase, bWholeWord, bDown;
    int nFound;
};

// Offsets:           0    5    10   15   20
const char kFindText[] = "Cat cat concat\r\nCAT Ärger ärger";

// Whole word leaves out the "cat" at 11 because it is the end of "concat". From 21 the capital at
// 20 is already behind, so the search finds the small letter at 26.
const FindCase kFindCases[] = {
    {"downFromTheStart", "cat", 0, false, false, true, 0},
    {"downWithCase", "cat", 0, true, false, true, 4},
    {"downFromInsideAMatch", "cat", 1, false, false, true, 4},
    {"wholeWordSkipsPartOfAWord", "cat", 5, false, true, true, 16},
    {"upFindsTheLastBeforeTheStart", "cat", 16, false, false, false, 11},
    {"upWithWholeWord", "cat", 16, false, true, false, 4},
    {"accentedLettersFoldTheirCase", "\xC4rger", 21, false, false, true, 26},
    {"accentedLettersWithCase", "\xE4rger", 0, true, false, true, 26},
    {"notFound", "dog", 0, false, false, true, -1},
    {"emptyNeverMatches", "", 0, false, false, true, -1},
    {"aBreakMatchesAsTwoBytes", "t\r\nC", 0, true, false, true, 13},
};

class EditTextFind : public testing::TestWithParam<FindCase> {};

TEST_P(EditTextFind, findsTheExpectedOffset) {
    const FindCase& c = GetParam();
    // The literal holds each accented letter as two UTF-8 bytes. Turning each into one byte makes
    // the offsets agree with the ruler above kFindText; otherwise the last word would start at 27
    // instead of 26.
    std::string bytes = kFindText;
    // Write the accented letters as code page bytes.
    for (size_t i; (i = bytes.find("\xC3\x84")) != std::string::npos;)
        bytes.replace(i, 2, "\xC4");
    for (size_t i; (i = bytes.find("\xC3\xA4")) != std::string::npos;)
        bytes.replace(i, 2, "\xE4");
    const EditText text = TextOf(bytes);
    EXPECT_EQ(text.FindText(c.what, c.nStart, c.bMatchCase, c.bWholeWord, c.bDown), c.nFound);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTextFind, testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });
