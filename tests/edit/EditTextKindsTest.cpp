// The byte model of a UTF-8 text and of an LF file: lines, the selection,
// deleting, the limit and the search never split a character or a break.

#include "platform/edit/EditText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Zażółć" in Polish, "Grüße" in German, "σοφία" in Greek and the euro sign,
// on three lines of an LF file.
const std::string kWords = "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 Gr\xC3\xBC\xC3\x9F"
                           "e\n\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\n5 \xE2\x82\xAC";

// The kind of the text, its breaks and its encoding, is decided by SetText from the bytes alone.
// The check is an EXPECT because googletest's ASSERT macros cannot be used in a function that
// returns a value.
EditText TextOf(std::string_view bytes) {
    EditText text;
    EditChange change;
    EXPECT_TRUE(text.SetText(bytes, change));
    return text;
}

TEST(EditTextKinds, anLfFileSplitsItsLinesAtEachLf) {
    const EditText text = TextOf(kWords);
    // The first flag stands for LF breaks and the second for UTF-8; the Latin-1 text further down
    // has only the first.
    ASSERT_EQ(text.GetKind(), (TextKind{true, true}));
    ASSERT_EQ(text.GetLineCount(), 3);
    // The first line is 18 bytes long, with six letters of two bytes each, so its LF is at 18 and
    // the next line starts at 19. The LF still belongs to the line it ends.
    EXPECT_EQ(text.GetLineStart(1), 19);
    EXPECT_EQ(text.GetLineLength(0), 18);
    EXPECT_EQ(text.GetLineLength(1), 10);
    EXPECT_EQ(text.LineFromOffset(18), 0);
    EXPECT_EQ(text.LineFromOffset(19), 1);
}

TEST(EditTextKinds, backspaceAndDeleteTakeAWholeCharacterOrLf) {
    EditText text = TextOf(kWords);
    text.SetSel(8, 8); // after the "ł"
    text.DeleteBack();
    EXPECT_EQ(text.GetText().substr(0, 10), "Za\xC5\xBC\xC3\xB3\xC4\x87 G");
    EXPECT_EQ(text.GetCaret(), 6);
    // The euro sign is the last character and three bytes long, so this puts the caret right
    // before it.
    text.SetSel(text.GetLength() - 3, text.GetLength() - 3);
    text.DeleteForward();
    EXPECT_EQ(text.GetText().substr(text.GetLength() - 2), "5 ");
    // The LF was at 18, but the backspace above took two bytes before it. Deleting it joins the
    // first two lines.
    text.SetSel(16, 16); // after "Grüße", before the LF
    text.DeleteForward();
    EXPECT_EQ(text.GetLineCount(), 2);
}

// The anchor and caret go into SetSel; start and end are what must come out, in ascending order.
// EditTextTest.cpp has a SelCase with other fields at global scope, and the unnamed namespace here
// keeps the two types apart when both files are linked into one program.
struct SelCase {
    const char* name;
    int nAnchor, nCaret;
    int nStart, nEnd;
};

// In "€x€": offsets 1, 2, 5 and 6 lie inside a euro sign.
const SelCase kSelCases[] = {
    {"emptyInsideMovesToTheCharactersStart", 2, 2, 0, 0},
    {"forwardEndInsideTakesTheCharacter", 0, 5, 0, 7},
    {"backwardEndInsideTakesTheCharacter", 4, 1, 0, 4},
    {"bothEndsInside", 1, 6, 0, 7},
};

class EditTextUtf8Sel : public testing::TestWithParam<SelCase> {};

TEST_P(EditTextUtf8Sel, neverEndsInsideACharacter) {
    const SelCase& c = GetParam();
    // The euro signs take bytes 0 to 2 and 4 to 6, with the x at 3. A selection that holds
    // something grows outwards to whole characters, so 1 to 6 becomes 0 to 7, while an empty one
    // moves back to the start of its character.
    EditText text = TextOf("\xE2\x82\xACx\xE2\x82\xAC");
    text.SetSel(c.nAnchor, c.nCaret);
    EXPECT_EQ(text.GetSelStart(), c.nStart);
    EXPECT_EQ(text.GetSelEnd(), c.nEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTextUtf8Sel, testing::ValuesIn(kSelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditTextKinds, theLimitIsOnBytesAndACharacterThatDoesNotFitWholeIsLeftOut) {
    // Two bytes for the first letter and 65530 more make 65532, two below the limit of 65534.
    EditText text = TextOf("\xC5\x82" + std::string(65530, 'a'));
    text.SetSel(text.GetLength(), text.GetLength());
    // Two bytes of room: "b" fits, the euro sign's three bytes do not.
    EditChange change = text.ReplaceSel("b\xE2\x82\xAC");
    EXPECT_TRUE(change.bMaxText);
    EXPECT_EQ(text.GetLength(), 65533);
    EXPECT_EQ(text.GetText().back(), 'b');
    // One byte of room is left, too little for this letter of two bytes, so the text stays
    // unchanged but the limit is still reported.
    change = text.ReplaceSel("\xC5\x82");
    EXPECT_TRUE(change.bMaxText);
    EXPECT_FALSE(change.bChanged);
    EXPECT_EQ(text.GetLength(), 65533);
}

struct FindCase {
    const char* name;
    const char* what;
    bool bMatchCase, bWholeWord;
    int nExpected;
};

// In kWords the searched letter of two bytes is at 6, the Greek word at 19 and the euro sign at
// 32. The tail bytes do occur at 33, but inside a character, so they are no match.
const FindCase kFindCases[] = {
    {"findsALetterOfTwoBytes", "\xC5\x82", true, false, 6},
    {"findsItsCapitalWithoutRegardToCase", "\xC5\x81", false, false, 6},
    {"greekCapitalsMatchWithoutRegardToCase", "\xCE\xA3\xCE\x9F\xCE\xA6", false, false, 19},
    {"theCapitalDoesNotMatchWithCase", "\xC5\x81", true, false, -1},
    {"aWholeWordOfLettersOutsideTheCodePage", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1", true,
     true, 19},
    {"partOfAWordIsNoWholeWord", "Gr\xC3\xBC", true, true, -1},
    {"theEuroSign", "\xE2\x82\xAC", true, false, 32},
    {"neverTheTailOfACharacter", "\x82\xAC", true, false, -1},
};

class EditTextUtf8Find : public testing::TestWithParam<FindCase> {};

TEST_P(EditTextUtf8Find, findsWholeCharacters) {
    const FindCase& c = GetParam();
    const EditText text = TextOf(kWords);
    EXPECT_EQ(text.FindText(c.what, 0, c.bMatchCase, c.bWholeWord, true), c.nExpected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTextUtf8Find, testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditTextKinds, aLatinOneLfFileHasLfBreaksAndOneByteCharacters) {
    EditText text = TextOf("caf\xE9\nna\xEFve");
    // The byte E9 followed by LF is not valid UTF-8, so the text is taken as one byte per
    // character.
    ASSERT_EQ(text.GetKind(), (TextKind{true, false}));
    EXPECT_EQ(text.GetLineCount(), 2);
    text.SetSel(4, 4);
    text.DeleteBack();
    EXPECT_EQ(text.GetText(), "caf\nna\xEFve");
    // The backspace moved the accented i from 7 to 6, and its capital CF matches the small EF when
    // case is ignored.
    EXPECT_EQ(text.FindText("\xCF", 0, false, false, true), 6);
}

TEST(EditTextKinds, aKeptKindOutlivesTheBytesThatDecidedIt) {
    EditText text = TextOf("one\ntwo");
    EditChange change;
    ASSERT_TRUE(text.SetText("one", change));
    // SetText decides the kind anew, so the LF of the earlier text has no effect and "one" gets
    // the default kind.
    EXPECT_EQ(text.GetKind(), TextKind{});
    text.SetKind(TextKind{true, true});
    text.SetSel(3, 3);
    text.ReplaceSel("\n\xE2\x82\xAC");
    EXPECT_EQ(text.GetLineCount(), 2);
    // Under the kind set by hand, the three bytes of the euro sign go as one character and the LF
    // before it stays.
    text.DeleteBack();
    EXPECT_EQ(text.GetText(), "one\n");
}

} // namespace
