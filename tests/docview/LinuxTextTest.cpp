// Linux text files in the running editor: LF line ends and UTF-8 read as
// lines and letters, every byte kept, and the setting that turns it off.

#include "tests/docview/ViewTest.h"

#include "docview/PadView.h"
#include "resources/ResourceIds.h"

#include "platform/edit/EditWidget.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/EditViewFind.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace std::string_literals;

namespace {

class LinuxTextTest : public ViewTest {
protected:
    // Sends the key press straight to the edit widget. sendEvent returns after the event is
    // handled, so the text can be checked on the next line. A letter is carried by its text, with
    // key code 0 where the code does not matter.
    void Key(int nKey, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, text);
        QApplication::sendEvent(ActiveWidget(), &press);
    }
    CEdit& Edit() const { return ActiveView()->GetEditCtrl(); }
    // A failed ASSERT leaves this helper but not the test that called it; the test goes on to its
    // own comparison of the file.
    void Save(const std::string& name) {
        ASSERT_TRUE(ActiveDocument()->OnSaveDocument(DriveC(name).c_str()));
    }
    // Text that ends with a line end counts one more, empty line: "a\n" has two.
    int Lines() const { return ActiveWidget()->document()->blockCount(); }
};

std::string SystemLicense() {
    // Opened in binary so that the bytes arrive unchanged. If the file cannot be read the result
    // is empty, which the test checks before using it.
    std::ifstream in("/usr/share/common-licenses/GPL-3", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LinuxTextTest, aLicenseFromTheSystemShowsItsLinesAndEnterInsertsAnLf) {
    const std::string license = SystemLicense();
    ASSERT_FALSE(license.empty());
    // The test needs a file with LF ends alone; a CR in it would make it a different case.
    ASSERT_EQ(license.find('\r'), std::string::npos);
    Start("/NO");
    ASSERT_NE(OpenFile("COPYING", license), nullptr);
    EXPECT_EQ(Lines(), std::count(license.begin(), license.end(), '\n') + 1);
    Edit().SetSel(0, 0);
    Key(Qt::Key_Return, "\r");
    Save("COPYING");
    // The Enter at the start adds a single LF, and the rest of the file must come back byte for
    // byte.
    EXPECT_EQ(ReadFile(DriveC("COPYING")), "\n" + license);
}

// The bytes are a std::string because some cases contain NUL, where a C string would end.
struct RoundTripCase {
    const char* name;
    std::string bytes;
};

std::string EveryByteButCr() {
    std::string bytes;
    // Gives 255 bytes with one LF among them. CR is left out so that the LF stays the file's only
    // kind of line end.
    for (int i = 0; i < 256; ++i)
        if (i != '\r')
            bytes += static_cast<char>(i);
    return bytes;
}

// The s suffix keeps the NULs inside the literal. The cut sequence is the first two of the three
// bytes E2 82 AC. The last literal is split before its "e", which would otherwise be read as
// another digit of the escape \x9F.
const RoundTripCase kRoundTrips[] = {
    {"loneLfsOnly", "one\ntwo\n\n"},
    {"loneCrsOnly", "one\rtwo\r"},
    {"nulsInAnLfFile", "a\0\nb\0"s},
    {"invalidUtf8InAnLfFile", "\xC3\x28\n\xA0\xA1\n\xF8\x88\x80\x80\x80"},
    {"aSequenceCutByTheEnd", "\xC5\x82\n\xE2\x82"},
    {"everyByteButCr", EveryByteButCr()},
    {"utf8WithCrLf", "Gr\xC3\xBC\xC3\x9F"
                     "e\r\n\xE2\x82\xAC\r\n"},
};

class LinuxTextRoundTrip : public LinuxTextTest,
                           public testing::WithParamInterface<RoundTripCase> {};

TEST_P(LinuxTextRoundTrip, opensAndSavesTheSameBytes) {
    const std::string& bytes = GetParam().bytes;
    Start("/NO");
    ASSERT_NE(OpenFile("bytes.txt", bytes), nullptr);
    // Comparing the text before the save separates a loss on opening from a loss on saving.
    EXPECT_EQ(ActiveText().str(), bytes);
    Save("bytes.txt");
    EXPECT_EQ(ReadFile(DriveC("bytes.txt")), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, LinuxTextRoundTrip, testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxTextTest, aUtf8LetterIsTypedDeletedAndFound) {
    Start("/NO");
    ASSERT_NE(OpenFile("pl.txt", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n"), nullptr);
    Edit().SetSel(0, 0);
    Key(0, QString::fromUtf16(u"\u0142"));
    Key(0, QString::fromUtf16(u"\u20AC"));
    // The two letters take 2 + 3 bytes. Backspace and Delete must each remove a whole letter, not
    // its last or first byte.
    EXPECT_EQ(ActiveText().str().substr(0, 5), "\xC5\x82\xE2\x82\xAC");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(ActiveText().str().substr(0, 3), "\xC5\x82Z");
    Edit().SetSel(0, 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(ActiveText().str().substr(0, 1), "Z");
    AfxEditViewFind().GetSearch().strFind = "\xC5\x81"; // "Ł", found without regard to case
    Command(ID_EDIT_REPEAT);
    int nStart = 0, nEnd = 0;
    Edit().GetSel(nStart, nEnd);
    // Positions count bytes. The typed letters are gone again, so the text is Z, a and then
    // letters of two bytes at 2, 4, 6 and 8; the match covers 6 to 8.
    EXPECT_EQ(std::make_pair(nStart, nEnd), std::make_pair(6, 8));
    // The search text is shared by the whole program and would otherwise reach the tests that
    // follow.
    AfxEditViewFind().GetSearch().strFind.clear();
}

TEST_F(LinuxTextTest, aFileWithOneCrLfAndOneLoneLfKeepsTheOldRule) {
    Start("/NO");
    ASSERT_NE(OpenFile("mixed.txt", "a\r\nb\nc"), nullptr);
    EXPECT_EQ(Lines(), 2);
    // In a mixed file the lone LF is no line end: it is shown as the symbol U+240A within the
    // second line, and Enter inserts CR LF.
    EXPECT_EQ(ActiveWidget()->document()->lastBlock().text(), QString::fromUtf16(u"b\u240Ac"));
    Edit().SetSel(1, 1);
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(ActiveText().str(), "a\r\n\r\nb\nc");
}

TEST_F(LinuxTextTest, theWordWrapSwitchKeepsHowTheTextReads) {
    Start("/NO");
    ASSERT_NE(OpenFile("lf.txt", "ab\n"), nullptr);
    // Without its LF the text no longer decides the kind it was opened with.
    Edit().SetSel(2, 3);
    Edit().ReplaceSel("");
    Command(ID_EDIT_WORDWRAP);
    Edit().SetSel(1, 1);
    Key(Qt::Key_Return, "\r");
    // "ab" alone has no line end to judge by, so an LF from Enter shows that the kind was carried
    // over the switch.
    EXPECT_EQ(ActiveText().str(), "a\nb");
}

TEST_F(LinuxTextTest, aNewDocumentHasCrLfLinesAndTheCodePage) {
    Start("");
    Key(0, "x");
    Key(Qt::Key_Return, "\r");
    Key(0, QString::fromUtf16(u"\u00E9"));
    // The letter is stored as the single code page byte E9; in UTF-8 it would be C3 A9.
    EXPECT_EQ(ActiveText().str(), "x\r\n\xE9");
}

TEST_F(LinuxTextTest, theSettingOffReadsEveryFileAsBeforeAndIsNeverWritten) {
    // Written before Start so that the program finds the setting when it reads its profile.
    WriteFile(ProfilePath(), "[Settings]\r\nLinuxTextFiles=0\r\n");
    Start("/NO");
    ASSERT_NE(OpenFile("lf.txt", "a\n\xC5\x82"), nullptr);
    EXPECT_EQ(Lines(), 1);
    // With the setting off, C5 and 82 are two letters of the code page instead of one UTF-8
    // letter, and the LF is a symbol within a single line.
    EXPECT_EQ(ActiveWidget()->document()->firstBlock().text(),
              QString::fromUtf16(u"a\u240A\u00C5\u201A"));
    Edit().SetSel(1, 1);
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(ActiveText().str(), "a\r\n\n\xC5\x82");
    // Leaves no change to save, so that Exit is not held up by a question about it.
    ActiveDocument()->SetModifiedFlag(FALSE);
    Exit();
    // The user's own line must still be in the profile after the program has closed.
    EXPECT_NE(ReadFile(ProfilePath()).find("LinuxTextFiles=0"), std::string::npos);
}

TEST_F(LinuxTextTest, theSettingIsNotWrittenWhenTheUserNeverSetIt) {
    Start("/NO");
    Exit();
    EXPECT_EQ(ReadFile(ProfilePath()).find("LinuxTextFiles"), std::string::npos);
}

} // namespace
