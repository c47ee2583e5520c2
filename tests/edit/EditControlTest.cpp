/*
 * Exercises an edit control that keeps its text as bytes and shows it in a Qt plain-text widget.
 * The tests send key, input-method and clipboard input or call the control directly, then compare
 * the bytes, the selection as byte offsets, the callback counts and the document shown. The text's
 * kind, which is how lines break and which encoding holds, is settled when the text is set and
 * steers typing, pasting and display afterwards. Two long runs of random edits check that widget
 * and model stay in step. The clipboard and the switch for Linux text files live outside the
 * control and are shared by the tests.
 */
#include "platform/edit/EditControl.h"
#include "platform/edit/AnsiDisplay.h"
#include "platform/edit/EditText.h"
#include "platform/edit/EditWidget.h"
#include "platform/system/MulDiv.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace std::string_literals;

namespace {

// The style of the fixture's control, which does not wrap: wrapModeFollowsTheStyle expects a
// horizontal scroll bar that is always on for it.
constexpr DWORD kEditViewStyle = 0x50B001C4;
// The word-wrap switch creates its control hidden, and shows it when ready.
constexpr DWORD kWordWrapStyle = kEditViewStyle & 0xEFEFFF7F;

// Every test gets a fresh control and counters at zero, so no text, undo step or count passes from
// one test to the next.
class EditControlTest : public testing::Test {
protected:
    // The callbacks are set last, so that nothing done while the widget is sized and shown is
    // counted. The fixed size keeps the view far smaller than the 500 lines of the scrolling test.
    void SetUp() override {
        m_edit.widget()->resize(400, 300);
        m_edit.widget()->show();
        m_edit.onChange = [this] { ++m_nChanges; };
        m_edit.onMaxText = [this] { ++m_nMaxTexts; };
    }

    // sendEvent delivers at once, so a test can look at the result on its next line without
    // running an event loop.
    void Key(int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, nKey, modifiers, text);
        QApplication::sendEvent(m_edit.editWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, nKey, modifiers, text);
        QApplication::sendEvent(m_edit.editWidget(), &release);
    }

    // Qt's codes for Latin letters are those of the capitals, so "a" is sent as key 0x41 with the
    // text "a". What is no letter goes as key 0, and its text alone tells the control what was
    // typed.
    void Type(const QString& text) {
        for (const QChar ch : text)
            Key(ch.isLetter() ? ch.toUpper().unicode() : 0, Qt::NoModifier, QString(ch));
    }

    // Byte offsets in the model, start before end, and not positions in the widget: a CR LF counts
    // two here but one in the document shown.
    std::pair<int, int> Sel() const {
        int nStart = 0, nEnd = 0;
        m_edit.GetSel(nStart, nEnd);
        return {nStart, nEnd};
    }

    // What the widget shows must always be the picture of the model.
    void ExpectShowsModel() const {
        // The kind goes along because the same bytes have another picture in another kind.
        EXPECT_EQ(m_edit.editWidget()->document()->toPlainText(),
                  DisplayFromBytes(m_edit.GetText(), m_edit.GetTextKind()));
    }

    // Without a parent the widget is a window of its own, and the fixture owns the control.
    EditControl m_edit{nullptr, kEditViewStyle};
    // SetText fires onChange too, so a test that counts a later edit sets this back to 0 first.
    int m_nChanges = 0;
    int m_nMaxTexts = 0;
};

} // namespace

// Enter puts in two bytes but is one edit: five keys make five changes, while the caret ends at 6,
// after a, b, CR, LF, tab and E9.
TEST_F(EditControlTest, typedKeysEnterAndTabBecomeBytes) {
    Type("ab");
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    Type(QString(QChar(0xE9)));
    EXPECT_EQ(m_edit.GetText(), "ab\r\n\t\xE9");
    EXPECT_EQ(Sel(), std::make_pair(6, 6));
    EXPECT_EQ(m_nChanges, 5);
    EXPECT_TRUE(m_edit.GetModify());
    ExpectShowsModel();
}

// The refused omega must not fire onChange either, so the count is 1 after two keys.
TEST_F(EditControlTest, refusesATypedCharacterOutsideTheCodePage) {
    Type(QString(QChar(0x03A9)));
    Type(QString(QChar(0x20AC))); // the euro sign is byte 0x80
    EXPECT_EQ(m_edit.GetText(), "\x80");
    EXPECT_EQ(m_nChanges, 1);
}

// Of the three characters committed at once, the Chinese one has no byte in the code page and is
// left out, where a paste would put a question mark.
TEST_F(EditControlTest, inputMethodCommitsGoThroughTheModel) {
    QInputMethodEvent event(QString(), {});
    event.setCommitString(QString::fromUtf16(u"\u00FCb\u4E2D"));
    QApplication::sendEvent(m_edit.editWidget(), &event);
    // The literal is split because the b would otherwise be read as a further hex digit of \xFC.
    EXPECT_EQ(m_edit.GetText(), "\xFC"
                                "b");
}

// The s suffix keeps the NUL in the string; a plain literal would end before it. Only the CR LF
// makes a second block, the lone bytes stay inside their lines.
TEST_F(EditControlTest, showsLoneCrLfAndNulAsSymbolsAndCrLfAsALineBreak) {
    m_edit.SetText("a\rb\nc\r\nd\0"s);
    const QTextDocument* pDocument = m_edit.editWidget()->document();
    ASSERT_EQ(pDocument->blockCount(), 2);
    EXPECT_EQ(pDocument->firstBlock().text(), QString::fromUtf16(u"a\u240Db\u240Ac"));
    EXPECT_EQ(pDocument->lastBlock().text(), QString::fromUtf16(u"d\u2400"));
}

// Three steps to the right go 0, 1, 2, 4. Left on the selection 4 to 6 only drops it and leaves
// the caret at 4, and Shift+Left then takes the break back to 2.
TEST_F(EditControlTest, arrowKeysStepOverALineBreakAsOneCharacter) {
    m_edit.SetText("ab\r\ncd");
    m_edit.SetSel(0, 0);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(Sel(), std::make_pair(4, 4));
    Key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(Sel(), std::make_pair(4, 6));
    Key(Qt::Key_Left);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Sel(), std::make_pair(2, 4));
}

// Backspace starts behind the break, at 4, and Delete before it, at 2; either must take both
// bytes, or a lone CR or LF would be left.
TEST_F(EditControlTest, backspaceAndDeleteTakeAWholeLineBreak) {
    m_edit.SetText("ab\r\ncd");
    m_edit.SetSel(4, 4);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(m_edit.GetText(), "abcd");
    m_edit.SetText("ab\r\ncd");
    m_edit.SetSel(2, 2);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_edit.GetText(), "abcd");
    ExpectShowsModel();
}

// The three letters typed in a row are one undo step, so a single Ctrl+Z empties the text.
// Alt+Backspace undoes as well.
TEST_F(EditControlTest, undoKeysTakeBackAndRedoKeysRepeat) {
    Type("abc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_edit.GetText(), "");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(m_edit.GetText(), "abc");
    Key(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(m_edit.GetText(), "");
    ExpectShowsModel();
}

// All three kinds of line end become CR LF. The emoji is two UTF-16 units but gives one question
// mark, so with the omega there are two. The whole paste is one change.
TEST_F(EditControlTest, pastedTextGetsCrLfAndQuestionMarksForForeignCharacters) {
    QApplication::clipboard()->setText(QString::fromUtf16(u"x\ny\r\nz\rw \u03A9\U0001F600."));
    EXPECT_TRUE(m_edit.CanPaste());
    m_edit.Paste();
    EXPECT_EQ(m_edit.GetText(), "x\r\ny\r\nz\r\nw ??.");
    EXPECT_EQ(m_nChanges, 1);
    ExpectShowsModel();
}

// The plain text on the clipboard has an LF both for the CR LF and for the lone LF, so the second
// control could not rebuild the exact bytes from it alone. The length 9 is given because the text
// holds a NUL.
TEST_F(EditControlTest, copiedTextLeavesWithLfAndComesBackExact) {
    const std::string bytes = "a\r\nb\rc\nd\0\x81"s;
    m_edit.SetText(bytes);
    m_edit.SelectAll();
    EXPECT_EQ(Sel(), std::make_pair(0, int(bytes.size())));
    m_edit.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"a\nb\rc\nd\0\u0081", 9));
    EditControl other(nullptr, kEditViewStyle);
    other.Paste();
    EXPECT_EQ(other.GetText(), bytes);
}

TEST_F(EditControlTest, cutRemovesTheSelectionAfterCopyingIt) {
    m_edit.SetText("one two");
    m_edit.SetSel(3, 7);
    m_nChanges = 0;
    m_edit.Cut();
    EXPECT_EQ(m_edit.GetText(), "one");
    EXPECT_EQ(QApplication::clipboard()->text(), " two");
    EXPECT_EQ(m_nChanges, 1);
}

// 65530 letters leave room for 4 under the limit of 65534, so "0123" goes in and the rest is
// dropped, with one onMaxText. The text is then full, and the typed z is refused with a second
// one.
TEST_F(EditControlTest, aPasteOverTheLimitIsCutAndKeepsTheText) {
    const std::string before(65530, 'a');
    m_edit.SetText(before);
    m_edit.SetSel(100, 100);
    QApplication::clipboard()->setText("0123456789");
    m_edit.Paste();
    EXPECT_EQ(m_edit.GetTextLength(), 65534);
    EXPECT_EQ(m_edit.GetText().substr(100, 4), "0123");
    EXPECT_EQ(m_edit.GetText().substr(0, 100) + m_edit.GetText().substr(104), before);
    EXPECT_EQ(m_nMaxTexts, 1);
    Type("z");
    EXPECT_EQ(m_edit.GetTextLength(), 65534);
    EXPECT_EQ(m_nMaxTexts, 2);
}

// A text one byte too long is refused whole, not cut as a paste is: the old text stays and
// onChange does not fire. LimitText moves the same bound, so 11 characters fail against 10.
TEST_F(EditControlTest, setTextOverTheLimitIsRefused) {
    m_edit.SetText("keep");
    m_nChanges = 0;
    EXPECT_FALSE(m_edit.SetText(std::string(65535, 'x')));
    EXPECT_EQ(m_edit.GetText(), "keep");
    EXPECT_EQ(m_nChanges, 0);
    m_edit.LimitText(10);
    EXPECT_EQ(m_edit.GetLimitText(), 10);
    EXPECT_FALSE(m_edit.SetText("12345678901"));
}

TEST_F(EditControlTest, onChangeFiresOncePerEdit) {
    struct Step {
        const char* name;
        std::function<void(EditControl&)> action;
        int nChanges;
    };
    // The steps share one control and their order matters: each works on what the one before left.
    // The undo must bring a selection back with the text, or the clear after it would have nothing
    // to remove and count 0.
    const Step steps[] = {
        {"set text", [](EditControl& e) { e.SetText("hello"); }, 1},
        {"select", [](EditControl& e) { e.SetSel(0, 2); }, 0},
        {"replace", [](EditControl& e) { e.ReplaceSel("J"); }, 1},
        {"undo", [](EditControl& e) { e.Undo(); }, 1},
        {"clear", [](EditControl& e) { e.Clear(); }, 1},
        {"clear nothing", [](EditControl& e) { e.Clear(); }, 0},
        {"select all", [](EditControl& e) { e.SelectAll(); }, 0},
        {"copy", [](EditControl& e) { e.Copy(); }, 0},
        {"paste", [](EditControl& e) { e.Paste(); }, 1},
        {"undo nothing",
         [](EditControl& e) {
             // Without this the undo would take back the paste of the step before and count as a
             // change.
             e.EmptyUndoBuffer();
             e.Undo();
         },
         0},
    };
    for (const Step& step : steps) {
        m_nChanges = 0;
        step.action(m_edit);
        EXPECT_EQ(m_nChanges, step.nChanges) << step.name;
    }
}

TEST_F(EditControlTest, wrapModeFollowsTheStyle) {
    EXPECT_EQ(m_edit.editWidget()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(m_edit.editWidget()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A second control is made because the wrap mode comes from the style given at creation.
    EditControl wrapped(nullptr, kWordWrapStyle);
    EXPECT_EQ(wrapped.GetStyle(), kWordWrapStyle);
    EXPECT_EQ(wrapped.editWidget()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(wrapped.editWidget()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(wrapped.widget()->isVisible());
    wrapped.widget()->resize(200, 200);
    wrapped.widget()->show();
    // 2000 letters cannot fit in 200 pixels, so the single block must be laid out in several
    // lines. The wrap is in the layout alone; the document still has one block for them.
    wrapped.SetText(std::string(2000, 'w'));
    EXPECT_GT(wrapped.editWidget()->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_FALSE(wrapped.editWidget()->horizontalScrollBar()->isVisible());
}

// Four dialog units make one average character width, so the default of 32 units is 8 widths. 18
// units are four and a half, which leaves half a pixel when the width is odd; the expected value
// goes through MulDiv to settle it.
TEST_F(EditControlTest, tabStopWidthFollowsTheDialogUnitsAndTheFont) {
    const int nAverage = QFontMetrics(m_edit.GetFont()).averageCharWidth();
    EXPECT_EQ(m_edit.GetTabStops(), 32);
    EXPECT_EQ(m_edit.GetTabStopPixels(), nAverage * 8);
    m_edit.SetTabStops(18);
    EXPECT_EQ(m_edit.GetTabStopPixels(), MulDiv(18, nAverage, 4));
    EXPECT_EQ(m_edit.editWidget()->tabStopDistance(), MulDiv(18, nAverage, 4));
    QFont big = m_edit.GetFont();
    big.setPointSize(big.pointSize() * 3);
    // The stops are kept in units, so a new font must work out the pixels again without another
    // SetTabStops.
    m_edit.SetFont(big, TRUE);
    EXPECT_EQ(m_edit.editWidget()->tabStopDistance(),
              MulDiv(18, QFontMetrics(big).averageCharWidth(), 4));
}

// GetFont gives a usable font in both cases; HasFont is what tells the fallback from a font that
// was set.
TEST_F(EditControlTest, usesTheSystemFontUntilOneIsSet) {
    EXPECT_FALSE(m_edit.HasFont());
    EXPECT_EQ(m_edit.GetFont(), QApplication::font(m_edit.widget()));
    QFont font("Monospace", 13);
    m_edit.SetFont(font, FALSE);
    EXPECT_TRUE(m_edit.HasFont());
    EXPECT_EQ(m_edit.GetFont().pointSize(), 13);
}

TEST_F(EditControlTest, setSelScrollsTheCaretIntoViewUnlessTold) {
    std::string lines;
    for (int i = 0; i < 500; ++i)
        lines += "line\r\n";
    m_edit.SetText(lines);
    QScrollBar* pBar = m_edit.editWidget()->verticalScrollBar();
    // TRUE moves the selection without scrolling, so the view stays at the top although the caret
    // is far below.
    m_edit.SetSel(2990, 2990, TRUE);
    EXPECT_EQ(pBar->value(), 0);
    m_edit.SetSel(2990, 2990);
    EXPECT_GT(pBar->value(), 400);
    // Each line takes 6 bytes, so offset 2990 is 2 bytes into the line that begins at 498 * 6 =
    // 2988.
    EXPECT_EQ(m_edit.editWidget()->textCursor().blockNumber(), 498);
}

// The caller holds a bare pointer while the buffer is locked, so an edit, even one far larger than
// the old text, must not move or change those bytes. The new text is seen at the next lock, and
// each lock is paired with an unlock.
TEST_F(EditControlTest, aLockedBufferStaysAsItWasUntilUnlocked) {
    m_edit.SetText("abc");
    const char* pBytes = m_edit.LockBuffer();
    m_edit.SetSel(0, 3);
    m_edit.ReplaceSel(std::string(5000, 'z'));
    EXPECT_STREQ(pBytes, "abc");
    m_edit.UnlockBuffer();
    const char* pNow = m_edit.LockBuffer();
    EXPECT_EQ(std::string(pNow), std::string(5000, 'z'));
    m_edit.UnlockBuffer();
}

// A text that is set counts as unmodified, unlike one that is typed, though both fire onChange.
TEST_F(EditControlTest, modifiedFlagFollowsEditsAndCanBeCleared) {
    m_edit.SetText("x");
    EXPECT_FALSE(m_edit.GetModify());
    Type("y");
    EXPECT_TRUE(m_edit.GetModify());
    m_edit.SetModify(FALSE);
    EXPECT_FALSE(m_edit.GetModify());
}

TEST_F(EditControlTest, formattingRectangleLiesInsideTheClientArea) {
    RECT rect;
    m_edit.GetRect(rect);
    const QRect client = m_edit.editWidget()->viewport()->rect();
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, client.width());
    EXPECT_LE(rect.bottom, client.height());
    // The bounds above would also hold for an empty rectangle; this one asks for a real width.
    EXPECT_GT(rect.right - rect.left, client.width() / 2);
}

// Random edits with line bytes at random places, the pictured document
// compared with the model after each one.
TEST_F(EditControlTest, widgetShowsTheModelAfterAnySequenceOfEdits) {
    // The fixed seed gives the same edits on every run with the same library, so the step number
    // in a failure's trace can be reached again.
    std::mt19937 random(1995);
    const char* pieces[] = {"a", "\r", "\n", "\r\n", "xy\r", "\nz", "", "\0"};
    m_edit.SetText("start\r\nend");
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        const int nLength = m_edit.GetTextLength();
        const int nA = std::uniform_int_distribution<int>(0, nLength)(random);
        // The second end may lie anywhere before the first but at most 3 bytes behind it, and
        // either can fall between a CR and its LF.
        const int nB = std::uniform_int_distribution<int>(0, std::min(nLength, nA + 3))(random);
        m_edit.SetSel(nA, nB);
        const char* piece = pieces[random() % std::size(pieces)];
        // As a C string "\0" looks as empty as "", so both take the second branch, which inserts
        // either nothing or one NUL byte.
        if (random() % 5 == 0)
            m_edit.Undo();
        else
            m_edit.ReplaceSel(piece[0] ? piece : std::string_view("\0", random() % 2));
        ExpectShowsModel();
        // The caret shown sits where the model's caret is: after the picture
        // of the bytes before it.
        const std::string& text = m_edit.text().GetText();
        const int nCaret = m_edit.text().GetCaret();
        // In "a\r\nb" a caret at byte 3 is shown at position 2, since the break is one character
        // in the document.
        ASSERT_EQ(m_edit.editWidget()->textCursor().position(),
                  DisplayFromBytes(std::string_view(text).substr(0, nCaret)).size());
    }
}

// Qt asks with ShortcutOverride before a key press whether the widget wants the key for itself. A
// plain QPlainTextEdit claims Ctrl+C and Ctrl+A, and the program's shortcuts for them would then
// not run.
TEST_F(EditControlTest, leavesTheClipboardKeysToTheProgramsShortcutsAndOwnsTyping) {
    const struct {
        int nKey;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool bOwned;
    } keys[] = {
        {Qt::Key_C, Qt::ControlModifier, "\x03", false},
        {Qt::Key_A, Qt::ControlModifier, "\x01", false},
        {Qt::Key_F3, Qt::NoModifier, {}, false},
        {Qt::Key_A, Qt::NoModifier, "a", true},
        {Qt::Key_Delete, Qt::NoModifier, {}, true},
        {Qt::Key_Return, Qt::NoModifier, "\r", true},
    };
    for (const auto& key : keys) {
        QKeyEvent event(QEvent::ShortcutOverride, key.nKey, key.modifiers, key.text);
        // Cleared first, so that an accepted event afterwards means that it was claimed on the
        // way.
        event.setAccepted(false);
        QApplication::sendEvent(m_edit.editWidget(), &event);
        EXPECT_EQ(event.isAccepted(), key.bOwned) << key.nKey;
    }
}

namespace {

// German, Polish and Greek words and a euro sign on two lines of an LF file.
const std::string kUtf8Words = "Gr\xC3\xBC\xC3\x9F"
                               "e \xC5\x81\xC3\xB3\x64\xC5\xBA\n\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF"
                               "\xCF\x82 5 \xE2\x82\xAC";

// The test names no kind: SetText finds from the bytes that they are UTF-8 and that a bare LF ends
// a line here.
TEST_F(EditControlTest, aUtf8LfFileShowsItsLinesAndLetters) {
    m_edit.SetText(kUtf8Words);
    const QTextDocument* pDocument = m_edit.editWidget()->document();
    ASSERT_EQ(pDocument->blockCount(), 2);
    EXPECT_EQ(pDocument->firstBlock().text(),
              QString::fromUtf16(u"Gr\u00FC\u00DFe \u0141\u00F3d\u017A"));
    EXPECT_EQ(pDocument->lastBlock().text(),
              QString::fromUtf16(u"\u03BB\u03CC\u03B3\u03BF\u03C2 5 \u20AC"));
}

// The two letters typed take 2 and 3 bytes. Left steps over the euro sign to byte 2, and Backspace
// must then remove both bytes before it, or half a letter would stay.
TEST_F(EditControlTest, typingInAUtf8TextInsertsUtf8AndBackspaceTakesTheWholeLetter) {
    m_edit.SetText(kUtf8Words);
    m_edit.SetSel(0, 0);
    Type(QString::fromUtf16(u"\u0142\u20AC"));
    EXPECT_EQ(m_edit.GetText().substr(0, 5), "\xC5\x82\xE2\x82\xAC");
    Key(Qt::Key_Left);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(m_edit.GetText().substr(0, 4), "\xE2\x82\xAC"
                                             "G");
    // Enter in an LF file inserts an LF.
    Key(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(m_edit.GetText().substr(0, 2), "\n\xE2");
    EXPECT_EQ(m_edit.GetText().find('\r'), std::string::npos);
    ExpectShowsModel();
}

TEST_F(EditControlTest, arrowsAndShiftArrowsStepOverWholeCharacters) {
    m_edit.SetText(kUtf8Words);
    m_edit.SetSel(0, 0);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(Sel(), std::make_pair(4, 4));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Sel(), std::make_pair(4, 6));
    Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Sel(), std::make_pair(4, m_edit.GetTextLength() - 3));
}

TEST_F(EditControlTest, aUtf8TextGoesToOtherProgramsAsItsCharactersAndComesBackExact) {
    const std::string bytes = "\xC5\x82\n\xE2\x82\xAC\xFF"; // a byte that begins no character
    m_edit.SetText("\xC5\x82\n\xE2\x82\xAC");
    m_edit.SetSel(0, -1);
    // SetText saw clean UTF-8 and settled the kind; the byte FF goes in by an edit, which leaves
    // the kind as it is.
    m_edit.ReplaceSel(bytes);
    m_edit.SelectAll();
    m_edit.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"\u0142\n\u20AC\uFFFD"));
    EditControl same(nullptr, kEditViewStyle);
    same.SetText("\n");
    same.Paste();
    // The FF comes back although the clipboard's text shows U+FFFD for it. The control's own LF
    // follows, because the paste went in before it.
    EXPECT_EQ(same.GetText(), bytes + "\n");
    // A text of the code page gets the characters it can hold.
    EditControl ansi(nullptr, kEditViewStyle);
    ansi.Paste();
    EXPECT_EQ(ansi.GetText(), "?\r\n\x80?");
}

TEST_F(EditControlTest, aPasteOfSeveralLinesIntoAnLfFileInsertsLfs) {
    m_edit.SetText("a\nb");
    m_edit.SetSel(1, 1);
    QApplication::clipboard()->setText(QString::fromUtf16(u"x\r\ny\rz\n\u0142"));
    m_edit.Paste();
    EXPECT_EQ(m_edit.GetText(), "ax\ny\nz\n\xC5\x82\nb");
    ExpectShowsModel();
}

TEST_F(EditControlTest, withTheSwitchOffAnLfFileShowsItsLfsAsSymbols) {
    // The switch counts while SetText settles the kind. It is turned on again straight after, for
    // the other tests, and the checks below show that the text keeps the kind it got.
    SetLinuxTextFiles(false);
    m_edit.SetText("a\nb\xC5\x82");
    SetLinuxTextFiles(true);
    EXPECT_EQ(m_edit.editWidget()->document()->blockCount(), 1);
    EXPECT_EQ(m_edit.editWidget()->document()->firstBlock().text(),
              QString::fromUtf16(u"a\u240Ab\u00C5\u201A"));
    m_edit.SetSel(1, 1);
    Key(Qt::Key_Return, Qt::NoModifier, "\r");
    // Enter puts a CR LF before the old LF, which stays a lone byte. The bytes C5 82 are two
    // code-page characters in this kind.
    EXPECT_EQ(m_edit.GetText(), "a\r\n\nb\xC5\x82");
}

// Random edits of every kind of text, with line bytes, characters of one to
// four bytes and broken sequences at random places, the pictured document
// compared with the model after each one.
struct KindCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* start;
    // What SetText must find in the start text: first whether a bare LF breaks lines, then whether
    // the bytes are UTF-8.
    TextKind kind;
};

class EditControlKinds : public EditControlTest, public testing::WithParamInterface<KindCase> {};

TEST_P(EditControlKinds, widgetShowsTheModelAfterAnySequenceOfEdits) {
    const KindCase& c = GetParam();
    std::mt19937 random(2024);
    // E2 82 and AC are the parts of the euro sign, so edits can join them into a character or
    // leave them broken.
    const char* pieces[] = {
        "a",        "\r",   "\n", "\r\n", "\xC5\x82", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\xE2\x82", "\xAC", "",   "\0"};
    m_edit.SetText(c.start);
    // Stops here on a wrong kind, since all later comparisons are made with c.kind.
    ASSERT_EQ(m_edit.GetTextKind(), c.kind);
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        const int nLength = m_edit.GetTextLength();
        const int nA = std::uniform_int_distribution<int>(0, nLength)(random);
        const int nB = std::uniform_int_distribution<int>(0, std::min(nLength, nA + 3))(random);
        m_edit.SetSel(nA, nB);
        const char* piece = pieces[random() % std::size(pieces)];
        // Undo, Backspace and Delete get one turn in eight each and the inserts the other five, so
        // the text tends to grow.
        const int nAction = static_cast<int>(random() % 8);
        if (nAction == 0)
            m_edit.Undo();
        else if (nAction == 1)
            Key(Qt::Key_Backspace);
        else if (nAction == 2)
            Key(Qt::Key_Delete);
        else
            m_edit.ReplaceSel(piece[0] ? piece : std::string_view("\0", random() % 2));
        ExpectShowsModel();
        const std::string& text = m_edit.text().GetText();
        const int nCaret = m_edit.text().GetCaret();
        // SetSel is given any byte offset, also one between CR and LF; the caret must not be left
        // there, as the document has no position for it.
        ASSERT_FALSE(m_edit.text().IsInsideBreak(nCaret));
        ASSERT_EQ(m_edit.editWidget()->textCursor().position(),
                  DisplayFromBytes(std::string_view(text).substr(0, nCaret), c.kind).size());
    }
    // The kind stays with the text however the edits have changed its bytes and line ends.
    EXPECT_EQ(m_edit.GetTextKind(), c.kind);
}

// E4 followed by r is not valid UTF-8, so those two texts are read in the code page; C3 A4 is the
// same letter in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EditControlKinds,
    testing::Values(KindCase{"codePageWithCrLf", "st\xE4rt\r\nend", {false, false}},
                    KindCase{"codePageWithLf", "st\xE4rt\nend", {true, false}},
                    KindCase{"utf8WithCrLf", "st\xC3\xA4rt\r\nend", {false, true}},
                    KindCase{"utf8WithLf", "st\xC3\xA4rt\nend", {true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
