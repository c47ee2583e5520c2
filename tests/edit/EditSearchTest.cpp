/*
 * Checks how EditSearch finds and replaces text in an EditControl, both called directly and driven
 * through EditFindDialog. The fixture holds one control and one search, and the dialog tests pass
 * that same search to the dialog, so what the fields and boxes set can be read back from it.
 * Results are read from the return values, the selection, the text and the two callbacks that the
 * fixture records. Offsets are byte offsets, in UTF-8 texts too.
 */
#include "platform/edit/EditSearch.h"
#include "platform/edit/EditControl.h"
#include "platform/edit/EditFindDialog.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EditSearchTest : public testing::Test {
protected:
    void SetUp() override {
        m_search.onNotFound = [this](const std::string& what) { m_notFound.push_back(what); };
        m_edit.onMaxText = [this] { ++m_nMaxTexts; };
    }

    std::pair<int, int> Sel() const {
        int nStart = 0, nEnd = 0;
        m_edit.GetSel(nStart, nEnd);
        return {nStart, nEnd};
    }

    EditControl m_edit{nullptr, 0x50B001C4};
    EditSearch m_search;
    std::vector<std::string> m_notFound;
    int m_nMaxTexts = 0;
};

} // namespace

TEST_F(EditSearchTest, findNextSelectsEachMatchInTurnAndThenReportsNotFound) {
    m_edit.SetText("ab ab\r\nab");
    m_search.strFind = "ab";
    // A line break counts as two bytes, so the third match starts at 7: five bytes of text, then
    // CR and LF.
    const std::pair<int, int> expected[] = {{0, 2}, {3, 5}, {7, 9}};
    for (const auto& sel : expected) {
        EXPECT_TRUE(m_search.FindNext(m_edit));
        EXPECT_EQ(Sel(), sel);
    }
    // The search does not wrap: after the last match it returns false, leaves that match selected
    // and reports the search text once.
    EXPECT_FALSE(m_search.FindNext(m_edit));
    EXPECT_EQ(Sel(), std::make_pair(7, 9));
    EXPECT_EQ(m_notFound, std::vector<std::string>{"ab"});
}

TEST_F(EditSearchTest, searchingUpStartsBeforeTheSelection) {
    m_edit.SetText("ab ab ab");
    m_edit.SetSel(3, 5);
    m_search.strFind = "ab";
    m_search.bDown = false;
    EXPECT_TRUE(m_search.FindNext(m_edit));
    EXPECT_EQ(Sel(), std::make_pair(0, 2));
}

TEST_F(EditSearchTest, replaceChangesTheMatchUnderTheSelectionOnly) {
    m_edit.SetText("cat dog cat");
    m_search.strFind = "cat";
    m_search.strReplace = "cow";
    m_edit.SetSel(4, 7);
    // The selection covers "dog", which is no match, so nothing is replaced and the call only
    // moves on to the "cat" at 8.
    EXPECT_TRUE(m_search.ReplaceCurrent(m_edit));
    EXPECT_EQ(m_edit.GetText(), "cat dog cat");
    EXPECT_EQ(Sel(), std::make_pair(8, 11));
    // Now the match is replaced. The false says that no further match follows, not that the
    // replacement failed.
    EXPECT_FALSE(m_search.ReplaceCurrent(m_edit));
    EXPECT_EQ(m_edit.GetText(), "cat dog cow");
}

TEST_F(EditSearchTest, replaceAllReplacesEveryMatchOnceAndCanBeUndone) {
    m_edit.SetText("a a a");
    m_search.strFind = "a";
    m_search.strReplace = "aa";
    EXPECT_EQ(m_search.ReplaceAll(m_edit), 3);
    EXPECT_EQ(m_edit.GetText(), "aa aa aa");
    EXPECT_TRUE(m_notFound.empty());
    // Each replacement is an undo step of its own, so one undo takes back only the last of the
    // three.
    m_edit.Undo();
    EXPECT_EQ(m_edit.GetText(), "aa aa a");
}

TEST_F(EditSearchTest, replaceAllStopsBeforeTheLimitInsteadOfCuttingAReplacement) {
    m_edit.SetText(std::string(65530, 'x') + "ab");
    m_search.strFind = "x";
    m_search.strReplace = "yyy";
    // The text has 65532 bytes and each replacement adds two. The first reaches 65534, the limit;
    // the second would need 65536, so it is not begun and the limit is reported once.
    EXPECT_EQ(m_search.ReplaceAll(m_edit), 1);
    EXPECT_EQ(m_edit.GetTextLength(), 65534);
    EXPECT_EQ(m_edit.GetText().substr(0, 7), "yyyxxxx");
    EXPECT_EQ(m_nMaxTexts, 1);
}

TEST_F(EditSearchTest, dialogSearchesWithItsFieldsAndReportsWhatItCannotFind) {
    m_edit.SetText("One one ONE");
    EditFindDialog dialog(nullptr, m_search, false);
    dialog.SetTarget(&m_edit);
    dialog.show();
    dialog.findEdit()->setText("ONE");
    const auto boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    boxes[1]->setChecked(true); // Match Case
    dialog.OnFindNext();
    // Without Match Case the "One" at 0 would be selected instead.
    EXPECT_EQ(Sel(), std::make_pair(8, 11));
    EXPECT_TRUE(m_search.bMatchCase);
    dialog.findEdit()->setText(QString::fromUtf16(u"\u4E2D"));
    dialog.OnFindNext();
    EXPECT_EQ(m_notFound, std::vector<std::string>{"?"});
    // The search keeps what the user wrote, for a text that can hold it.
    EXPECT_EQ(m_search.strFind, "\xE4\xB8\xAD");
}

TEST_F(EditSearchTest, replaceDialogReplacesAll) {
    m_edit.SetText("\xE9t\xE9");
    EditFindDialog dialog(nullptr, m_search, true);
    dialog.SetTarget(&m_edit);
    dialog.show();
    dialog.findEdit()->setText(QString(QChar(0xC9)));
    dialog.replaceEdit()->setText("e");
    dialog.OnReplaceAll();
    EXPECT_EQ(m_edit.GetText(), "ete");
}

// The dialog's texts are the user's characters: a UTF-8 text is searched
// for them as they are, a text of the code page for their bytes there.
TEST_F(EditSearchTest, dialogFindsAndReplacesLettersOutsideTheCodePageInAUtf8Text) {
    // The letter d is written as \x64 because a plain d would be read as one more digit of the hex
    // escape before it.
    m_edit.SetText("\xC5\x81\xC3\xB3\x64\xC5\xBA \xC5\x82\xC3\xB3\x64\xC5\xBA\n");
    EditFindDialog dialog(nullptr, m_search, true);
    dialog.SetTarget(&m_edit);
    dialog.show();
    dialog.findEdit()->setText(QString::fromUtf16(u"\u0142\u00F3d\u017A"));
    dialog.replaceEdit()->setText(QString::fromUtf16(u"\u20AC"));
    dialog.OnFindNext();
    // Four letters take seven bytes, 2 + 2 + 1 + 2, and the small first letter typed in the dialog
    // matches the capital in the text.
    EXPECT_EQ(Sel(), std::make_pair(0, 7));
    dialog.OnReplaceAll();
    EXPECT_EQ(m_edit.GetText(), "\xE2\x82\xAC \xE2\x82\xAC\n");
    EditControl ansi(nullptr, 0x50B001C4);
    ansi.SetText("caf\xE9 CAF\xC9");
    m_search.bDown = true;
    m_search.strFind = "CAF\xC3\x89";
    ASSERT_TRUE(m_search.FindNext(ansi));
    int nStart = 0, nEnd = 0;
    ansi.GetSel(nStart, nEnd);
    EXPECT_EQ(std::make_pair(nStart, nEnd), std::make_pair(0, 4));
}
