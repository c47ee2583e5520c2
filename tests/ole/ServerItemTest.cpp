// The embedded and link items on a real edit view of the running editor:
// their ranges and names, their plain text and native data, the size of
// their pictures, and what Copy puts on the clipboard.

#include "tests/docview/ViewTest.h"

#include "docview/PadDoc.h"
#include "docview/PadView.h"
#include "oleserver/EmbeddedItem.h"
#include "oleserver/PadLinkItem.h"
#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/MenuBar.h"
#include "platform/gdi/DC.h"
#include "platform/ole/ObjectProtocol.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSvgRenderer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Starts the editor for each test and gives short ways to the active document, its embedded item,
// and an item's text, size and clipboard data. The document helpers look up the active view at
// each call, so they follow whichever window is active then, and a test must have opened one
// first.
class ServerItemTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Start("/NO");
    }
    CPadDoc* Doc() const { return static_cast<CPadDoc*>(ActiveView()->GetDocument()); }
    void SetText(const std::string& text) {
        ActiveView()->GetEditCtrl().SetWindowText(CString(text));
        // Lets events that the change has queued be handled before a test measures anything.
        ProcessEvents();
    }
    CEmbeddedItem* Embedded() const {
        return static_cast<CEmbeddedItem*>(Doc()->GetEmbeddedItem());
    }
    // The text comes back with its terminating zero byte, so expectations carry a trailing '\0'.
    static std::string PlainText(COleServerItem* pItem) {
        std::string data;
        EXPECT_TRUE(pItem->GetFileData(CF_TEXT, data));
        return data;
    }
    // The picture's size in screen pixels.
    static SIZEL ExtentPixels(COleServerItem* pItem) {
        SIZEL size;
        EXPECT_TRUE(pItem->OnGetExtent(DVASPECT_CONTENT, size));
        // Extents are in HIMETRIC, hundredths of a millimetre. The screen's context converts them
        // in place, so that tests can compare whole pixels.
        CDC dc;
        dc.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        dc.HIMETRICtoDP(&size);
        return size;
    }
    // An empty string means either that the clipboard has no data or that it lacks this format.
    static std::string Clip(const char* pszFormat) {
        const QMimeData* pMime = QGuiApplication::clipboard()->mimeData();
        return pMime ? pMime->data(pszFormat).toStdString() : std::string();
    }
};

TEST_F(ServerItemTest, anEmptyDocumentIsOneEmptyLineHighWithAZeroByteTextAndStoresNothing) {
    NewWindow();
    CEmbeddedItem* pItem = Embedded();
    const SIZEL empty = ExtentPixels(pItem);
    // The plain text is just its terminator, while the native data has none and is empty.
    EXPECT_EQ(PlainText(pItem), std::string(1, '\0'));
    EXPECT_EQ(pItem->SaveNative(), "");

    SetText("one line");
    // The empty document already counts as one line, so the first line of text adds no height.
    EXPECT_EQ(ExtentPixels(pItem).cy, empty.cy);
    SetText("one line\r\ntwo lines");
    const SIZEL two = ExtentPixels(pItem);
    EXPECT_GT(two.cy, empty.cy);
    SetText("one line\r\ntwo lines\r\nthree");
    // Each further line adds the same height: the step from two lines to three equals the step
    // from one to two.
    EXPECT_EQ(ExtentPixels(pItem).cy - two.cy, two.cy - empty.cy);
}

TEST_F(ServerItemTest, rangesAreClippedToTheTextAndNamedBySigned16BitNumbers) {
    NewWindow();
    SetText(std::string(50, 'x').replace(0, 3, "abc"));
    // The end is exclusive and both numbers are cut to the 50 characters. A name with no second
    // number runs to the end of the text, so "7" leaves 50 - 7 = 43 characters, and a name with no
    // number at all covers everything.
    struct Case {
        const char* pszName;
        std::string text;
    } cases[] = {
        {"0 5", "abcxx"},
        {"100 200", ""},
        {"letters only", "abc" + std::string(47, 'x')},
        {"7", std::string(43, 'x')},
        {"48 50", "xx"},
    };
    for (const Case& c : cases) {
        CPadLinkItem item(Doc(), c.pszName);
        // The name stays as it was given, even where the range is clipped or no number could be
        // read.
        EXPECT_EQ(item.GetItemName(), c.pszName);
        EXPECT_EQ(PlainText(&item), c.text + '\0') << c.pszName;
        EXPECT_EQ(item.SaveNative(), c.text) << c.pszName;
    }

    // 40000 does not fit a signed 16-bit number and is written as 40000 - 65536 = -25536; likewise
    // 40010 becomes -25526. Reading the name back restores the unsigned positions, and the text
    // being only 50 characters long does not change them.
    CPadLinkItem high(Doc(), 40000, 40010);
    EXPECT_EQ(high.GetItemName(), "-25536 -25526");
    CPadLinkItem readBack(Doc(), high.GetItemName());
    EXPECT_EQ(readBack.m_nStartChar, 40000u);
    EXPECT_EQ(readBack.m_nEndChar, 40010u);
}

TEST_F(ServerItemTest, aRangeInAShortTextIsClippedAndARangeBeyondItIsOneEmptyLine) {
    NewWindow();
    SetText("abc");
    CPadLinkItem part(Doc(), 0, 5);
    EXPECT_EQ(PlainText(&part), std::string("abc") + '\0');
    // The emptied document gives the height of one empty line, to compare with the item beyond the
    // text.
    SetText("");
    const SIZEL empty = ExtentPixels(Embedded());
    SetText(std::string(50, 'y'));
    CPadLinkItem beyond(Doc(), "100 200");
    EXPECT_EQ(PlainText(&beyond), std::string(1, '\0'));
    EXPECT_EQ(ExtentPixels(&beyond).cy, empty.cy);
}

TEST_F(ServerItemTest, anItemWithoutExtentWrapsAtTheViewsWidthAndThenAtTheWidthGiven) {
    NewWindow();
    // The command toggles word wrap, so the assertion makes sure that it is now on; without
    // wrapping, a narrower picture would not grow taller.
    Command(ID_EDIT_WORDWRAP);
    ASSERT_TRUE(ActiveView()->GetWordWrap());
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word ";
    SetText(words);
    CEmbeddedItem* pItem = Embedded();
    RECT rectClient;
    ActiveView()->GetClientRect(&rectClient);
    const SIZEL unset = ExtentPixels(pItem);
    // Converting to HIMETRIC and back rounds, hence the tolerance.
    EXPECT_NEAR(unset.cx, rectClient.right - rectClient.left, 2);

    // The height of 1 is far too small for the text. The item takes the width only and works out
    // its own height, which must grow because half the width needs more lines.
    SIZEL narrow = {unset.cx / 2, 1};
    CDC dc;
    dc.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc.DPtoHIMETRIC(&narrow);
    ASSERT_TRUE(pItem->OnSetExtent(DVASPECT_CONTENT, narrow));
    const SIZEL set = ExtentPixels(pItem);
    EXPECT_NEAR(set.cx, unset.cx / 2, 1);
    EXPECT_GT(set.cy, unset.cy);
}

// The picture ends a line where the text does: at each LF of an LF file, at
// each CR of any other.
TEST_F(ServerItemTest, anLfFilesPictureHasTheLinesOfTheSameTextWithCrLf) {
    NewWindow();
    SetText("one\r\ntwo\r\nthree");
    const SIZEL crLf = ExtentPixels(Embedded());
    SetText("one\ntwo\nthree");
    EXPECT_EQ(ExtentPixels(Embedded()).cy, crLf.cy);
    // One CR makes this no LF file, so the bare LF ends no line: two lines against three.
    SetText("one\ntwo\r\nthree");
    EXPECT_LT(ExtentPixels(Embedded()).cy, crLf.cy);
}

TEST_F(ServerItemTest, withWordWrapOffThePictureIsOneUnitTaller) {
    NewWindow();
    SetText("short");
    ASSERT_FALSE(ActiveView()->GetWordWrap());
    // Measured before the toggle, since the extent follows the view's current wrap setting. The
    // difference checked below is one screen pixel.
    const SIZEL off = ExtentPixels(Embedded());
    Command(ID_EDIT_WORDWRAP);
    ASSERT_TRUE(ActiveView()->GetWordWrap());
    EXPECT_EQ(off.cy - ExtentPixels(Embedded()).cy, 1);
}

TEST_F(ServerItemTest, thePictureIsAnSvgDocumentOfTheExtentShowingTheText) {
    NewWindow();
    SetText("Hello picture");
    const std::string svg = Embedded()->GetPictureSvg();
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    SIZEL extent;
    Embedded()->OnGetExtent(DVASPECT_CONTENT, extent);
    char szWidth[32];
    // The extent counts hundredths of a millimetre, so 5000 would be written as width="50.00mm".
    std::snprintf(szWidth, sizeof szWidth, "width=\"%.2fmm\"", extent.cx / 100.0);
    EXPECT_NE(svg.find(szWidth), std::string::npos) << svg.substr(0, 300);
    // The brackets on both sides require the line to be the whole content of one element, not
    // split into pieces.
    EXPECT_NE(svg.find(">Hello picture<"), std::string::npos);
    // A PNG file begins with one byte that is not text, then the letters PNG.
    EXPECT_EQ(Embedded()->GetPicturePng().substr(1, 3), "PNG");
}

TEST_F(ServerItemTest, selectRangeSelectsFromTheStartUpToTheEnd) {
    NewWindow();
    SetText(std::string(60, 'z'));
    Doc()->SelectRange(12, 40);
    int nStart = 0, nEnd = 0;
    ActiveView()->GetEditCtrl().GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 12);
    EXPECT_EQ(nEnd, 40);
}

TEST_F(ServerItemTest, copyingTheWholeTextGivesTheEmbeddedItemAndAPartALinkItem) {
    // The text comes from a file because the link source checked below carries the file's path.
    OpenFile("COPY.TXT", "0123456789");
    ActiveView()->GetEditCtrl().SetSel(0, -1);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0123456789");
    const std::string embed = Clip(kMimeEmbedSource);
    // The first line is a header; what follows its LF is the item's native data.
    EXPECT_EQ(embed.substr(embed.find('\n') + 1), "0123456789");
    const std::string link = Clip(kMimeLinkSource);
    // After the path comes the item's name on a line of its own: empty for the whole document, "2
    // 6" for the part copied below.
    EXPECT_NE(link.find("\n" + DriveC("COPY.TXT") + "\n\n"), std::string::npos) << link;
    EXPECT_NE(Clip(kMimeSvg).find("<svg"), std::string::npos);

    ActiveView()->GetEditCtrl().SetSel(2, 6);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(Clip(kMimeTextUtf8), "2345");
    // Reuses the header length of the first copy, so this holds as long as both headers are
    // equally long.
    EXPECT_EQ(Clip(kMimeEmbedSource).substr(embed.find('\n') + 1), "2345");
    EXPECT_NE(Clip(kMimeLinkSource).find("\n2 6\n"), std::string::npos);
    // The item made for the copy is gone; the document keeps only its own.
    POSITION pos = Doc()->GetStartPosition();
    int nItems = 0;
    while (Doc()->GetNextServerItem(pos))
        ++nItems;
    EXPECT_EQ(nItems, 1);
}

TEST_F(ServerItemTest, aLinkNameAlreadyServedFindsTheSameItem) {
    NewWindow();
    SetText("some text here");
    // Items are found by name before a new one is made, so asking twice gives the same pointer.
    // The empty name stands for the whole document and gives the embedded item.
    COleServerItem* pFirst = Doc()->GetLinkedItem("2 5");
    EXPECT_EQ(Doc()->GetLinkedItem("2 5"), pFirst);
    EXPECT_NE(Doc()->GetLinkedItem("2 6"), pFirst);
    EXPECT_EQ(Doc()->GetLinkedItem(""), Doc()->GetEmbeddedItem());
}

} // namespace

namespace {

// A document made for a container is not the user's: it stays out of sight
// and never becomes the active window, and its view is laid out at a real
// size so that its pictures wrap as a shown window's would.
TEST_F(ServerItemTest, aDocumentMadeForAContainerStaysHiddenAndInactive) {
    OpenFile("USER.TXT", "the user's file");
    // Remembered before the second document exists, to tell later whether the activation has
    // moved.
    CFrameWnd* pUserFrame = MainFrame()->MDIGetActive();
    POSITION pos = nullptr;
    auto* pDoc = static_cast<CPadDoc*>(m_app->m_pTextTemplate->OpenDocumentFile(nullptr, FALSE));
    ASSERT_NE(pDoc, nullptr);
    pDoc->KeepOutOfSight();
    ProcessEvents();
    // The MDI area shows it of its own accord, and the user comes back to the main window.
    pDoc->GetNextView(pos = pDoc->GetFirstViewPosition())->GetParentFrame()->GetWidget()->show();
    // Deactivation goes first, as when the user leaves the window and returns. sendEvent delivers
    // each event at once, so nothing here depends on the window system.
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(MainFrame()->GetWidget(), &deactivate);
    QApplication::sendEvent(MainFrame()->GetWidget(), &activate);
    ProcessEvents();
    EXPECT_FALSE(pDoc->IsVisibleToUser());
    EXPECT_EQ(MainFrame()->MDIGetActive(), pUserFrame);
    pos = pDoc->GetFirstViewPosition();
    RECT rectClient;
    pDoc->GetNextView(pos)->GetClientRect(&rectClient);
    EXPECT_GT(rectClient.right - rectClient.left, 150);

    // Ends the hiding: the document now counts as visible and its frame takes the activation from
    // the user's.
    pDoc->ShowDocument(TRUE);
    ProcessEvents();
    EXPECT_TRUE(pDoc->IsVisibleToUser());
    EXPECT_NE(MainFrame()->MDIGetActive(), pUserFrame);
    pDoc->SetModifiedFlag(FALSE);
}

} // namespace

namespace {

// Opened in its own window, a document made for a container has the
// open-editing menu; its items send their commands to the document.
TEST_F(ServerItemTest, anEmbeddedDocumentInItsOwnWindowShowsTheOpenEditingMenu) {
    auto* pDoc = static_cast<CPadDoc*>(m_app->m_pTextTemplate->OpenDocumentFile(nullptr, FALSE));
    ASSERT_NE(pDoc, nullptr);
    pDoc->KeepOutOfSight();
    pDoc->ShowDocument(TRUE);
    ProcessEvents();
    CMenuBar* pMenuBar = MainFrame()->GetMenuBar();
    EXPECT_EQ(pMenuBar->GetResourceID(), 6u);
    std::vector<std::string> texts;
    // Only the first popup is read. Separators are skipped, so the expected list holds the
    // commands alone, in menu order.
    for (QAction* pAction : pMenuBar->GetPopups().front()->actions())
        if (!pAction->isSeparator())
            texts.push_back(pAction->text().toStdString());
    // A single & marks the access key, && shows as one ampersand, and a tab sets off the shortcut.
    const std::vector<std::string> expected = {
        "&New\tCtrl+N",         "&Open...\tCtrl+O", "&Close\tCtrl+K",
        "&Update <container>",  "Save Copy &As...", "&Print...\tCtrl+P",
        "&Quick Print\tCtrl+Q", "Print Pre&view",   "Page Se&tup...",
        "P&rint Setup...",      "Recent File",      "E&xit && return to <container>\tAlt+F4"};
    EXPECT_EQ(texts, expected);

    ActiveView()->GetEditCtrl().SetWindowText("changed");
    // Set by hand, so that the flag is certain to be on before the update command has to clear it.
    pDoc->SetModifiedFlag(TRUE);
    // Triggering the action takes the same path as a click on the menu item.
    pMenuBar->FindAction(ID_FILE_UPDATE)->trigger();
    ProcessEvents();
    EXPECT_FALSE(pDoc->IsModified());
}

} // namespace
