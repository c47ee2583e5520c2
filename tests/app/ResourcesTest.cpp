// The menus and their status-bar prompts as the program registers them.

#include "tests/app/AppTest.h"

#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include "platform/framework/AccelTable.h"
#include "platform/framework/AfxRes.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/gdi/BinaryResources.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// Checks the registered menus, prompts, icons, keys and in-place toolbar against each other and
// against fixed lists. A menu is a flat list of items: MF_POPUP opens a deeper level with the next
// item, and MF_END marks the last item of a level. CommandsOf() ignores the levels and gives an
// empty list for an unknown menu, while TopLevelOf(), with SkipLevel(), and PopupCommands() follow
// them.
std::vector<UINT> CommandsOf(UINT nMenu) {
    std::vector<UINT> ids;
    const MenuResource* pMenu = AfxFindMenu(nMenu);
    if (pMenu)
        for (const MenuItemResource& item : pMenu->items)
            if (!(item.nFlags & (MF_POPUP | MF_SEPARATOR)))
                ids.push_back(item.nID);
    return ids;
}

class ResourcesTest : public AppTest {};

TEST_F(ResourcesTest, everyMenuCommandHasAPromptInTheStatusBar) {
    Start("/NO");
    // The text menu stands for all three document menus, which another test holds to be the same.
    for (UINT nMenu : {IDR_MAINFRAME, IDR_TEXTTYPE, IDR_SRVR_INPLACE}) {
        std::vector<UINT> ids = CommandsOf(nMenu);
        // An unknown menu gives an empty list, and the loop below would then pass without checking
        // anything.
        ASSERT_FALSE(ids.empty());
        for (UINT nID : ids) {
            // Update Now is the one command without a prompt.
            if (nID == ID_VIEW_UPDATENOW)
                continue;
            CString strPrompt;
            MainFrame()->GetMessageString(nID, strPrompt);
            EXPECT_FALSE(strPrompt.IsEmpty()) << "command " << nID;
        }
    }
    CString strPrompt;
    MainFrame()->GetMessageString(ID_FILE_NEW, strPrompt);
    EXPECT_EQ(strPrompt, "Create a new file");
    MainFrame()->GetMessageString(ID_FILE_DOSFILES, strPrompt);
    EXPECT_EQ(strPrompt, "Opens MS-DOS System files, config.sys and autoexec.bat");
}

QImage IconImage(CWnd* pWnd) {
    // Both icons are brought to one size and pixel format, so that a difference between them is
    // one of the pictures.
    return pWnd->GetWidget()->windowIcon().pixmap(32, 32).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

TEST_F(ResourcesTest, framesShowTheIconsOfTheirResources) {
    Start("/NB");
    QImage mainIcon = IconImage(MainFrame());
    QImage batchIcon = IconImage(MainFrame()->MDIGetActive());
    ASSERT_FALSE(mainIcon.isNull());
    ASSERT_FALSE(batchIcon.isNull());
    EXPECT_NE(mainIcon, batchIcon);
}

TEST_F(ResourcesTest, theThreeDocumentMenusAreTheSame) {
    std::vector<UINT> text = CommandsOf(IDR_TEXTTYPE);
    EXPECT_EQ(CommandsOf(IDR_INITYPE), text);
    EXPECT_EQ(CommandsOf(IDR_BATCHTYPE), text);
    // The count keeps the test from passing with three empty lists.
    EXPECT_EQ(text.size(), 42u);
}

// Skips one level of a menu from index i; returns the index after its last item.
size_t SkipLevel(std::span<const MenuItemResource> items, size_t i) {
    while (i < items.size()) {
        const MenuItemResource& item = items[i++];
        // A popup's own items follow it directly, so they are skipped before its MF_END is looked
        // at. That flag belongs to the popup's level, not to the items inside it.
        if (item.nFlags & MF_POPUP)
            i = SkipLevel(items, i);
        if (item.nFlags & MF_END)
            break;
    }
    return i;
}

// The top level of a menu as texts, "-" for a separator.
std::vector<std::string> TopLevelOf(UINT nMenu) {
    std::vector<std::string> texts;
    // The menu must be registered, since the result is used without a test for null.
    std::span<const MenuItemResource> items = AfxFindMenu(nMenu)->items;
    size_t i = 0;
    while (i < items.size()) {
        const MenuItemResource& item = items[i++];
        texts.push_back(item.nFlags & MF_SEPARATOR ? "-" : item.pszText);
        // For File (popup), New, Exit (end), Help (popup, end), About (end), index 1 moves on to 3
        // after File. Help then skips to 5 and its own end flag stops the loop.
        if (item.nFlags & MF_POPUP)
            i = SkipLevel(items, i);
        if (item.nFlags & MF_END)
            break;
    }
    return texts;
}

// The command ids of one popup of a menu, 0 for its separators.
std::vector<UINT> PopupCommands(UINT nMenu, const std::string& strPopup) {
    std::vector<UINT> ids;
    const MenuResource* pMenu = AfxFindMenu(nMenu);
    bool bInside = false;
    for (const MenuItemResource& item : pMenu->items) {
        if (!bInside) {
            // Only the popup's heading is matched here; collecting starts with the item after it.
            // The first MF_END then ends the list, so this suits popups without submenus. A text
            // that is not found gives an empty list.
            bInside = (item.nFlags & MF_POPUP) && item.pszText == strPopup;
            continue;
        }
        ids.push_back(item.nID);
        if (item.nFlags & MF_END)
            break;
    }
    return ids;
}

TEST_F(ResourcesTest, theInPlaceMenuLeavesTwoGroupsToTheContainer) {
    // The two separators side by side are the places where the container puts its own menu groups.
    EXPECT_EQ(TopLevelOf(IDR_SRVR_INPLACE),
              (std::vector<std::string>{"&Edit", "&View", "-", "-", "&Help"}));
    EXPECT_EQ(PopupCommands(IDR_SRVR_INPLACE, "&Edit"), PopupCommands(IDR_TEXTTYPE, "&Edit"));
    EXPECT_EQ(PopupCommands(IDR_SRVR_INPLACE, "&View"),
              (std::vector<UINT>{ID_VIEW_TABSTOPS, ID_VIEW_SETFONT, ID_VIEW_PRINTERFONT,
                                 ID_VIEW_MIRRORFONT, 0, ID_VIEW_UPDATENOW}));
    EXPECT_EQ(PopupCommands(IDR_SRVR_INPLACE, "&Help"), PopupCommands(IDR_MAINFRAME, "&Help"));
}

TEST_F(ResourcesTest, theInPlaceKeysAreTheNineEditingKeysWithoutF1AndF5) {
    const AcceleratorTableResource* pTable = AfxFindAccelerators(IDR_SRVR_INPLACE);
    ASSERT_NE(pTable, nullptr);
    std::set<std::pair<std::string, UINT>> keys;
    // A set, so the order of the entries in the table does not matter. An additional key such as
    // F1 or F5 would still make it differ from the expected one.
    for (const AccelResource& accel : pTable->entries)
        keys.insert({CAccelTable::KeyOf(accel).toString().toStdString(), accel.cmd});
    std::set<std::pair<std::string, UINT>> expected = {
        {"Ctrl+C", ID_EDIT_COPY},     {"Ctrl+V", ID_EDIT_PASTE}, {"Alt+Backspace", ID_EDIT_UNDO},
        {"Shift+Del", ID_EDIT_CUT},   {"F3", ID_EDIT_REPEAT},    {"Ctrl+Ins", ID_EDIT_COPY},
        {"Shift+Ins", ID_EDIT_PASTE}, {"Ctrl+X", ID_EDIT_CUT},   {"Ctrl+Z", ID_EDIT_UNDO},
    };
    EXPECT_EQ(keys, expected);
}

TEST_F(ResourcesTest, theInPlaceToolBarHasFourFacesForItsFivePositions) {
    const ToolBarLayout& layout = VellumInPlaceToolBar();
    EXPECT_EQ(std::vector<UINT>(layout.buttons.begin(), layout.buttons.end()),
              (std::vector<UINT>{ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_APP_ABOUT}));
    const BinaryResource* pBitmap = AfxFindBitmapResource(layout.nIDBitmap);
    ASSERT_NE(pBitmap, nullptr);
    QImage image;
    ASSERT_TRUE(
        image.loadFromData(pBitmap->data.data(), static_cast<int>(pBitmap->data.size()), "BMP"));
    // Four faces of 16 by 15 pixels side by side, 4 * 16 = 64. The separator, id 0, takes up a
    // position but has no face.
    EXPECT_EQ(image.size(), QSize(64, 15));
    // Four different pictures, each drawn in more than one colour on the face.
    std::set<std::vector<QRgb>> faces;
    for (int i = 0; i < 4; ++i) {
        std::vector<QRgb> pixels;
        std::set<QRgb> colours;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                // Face i starts at x = 16 * i, so face 2 covers columns 32 to 47.
                pixels.push_back(image.pixel(16 * i + x, y));
                colours.insert(pixels.back());
            }
        // One colour is the face's background, so more than two in all means at least two for the
        // drawing.
        EXPECT_GT(colours.size(), 2u) << "face " << i;
        // Equal pictures fall together in the set, so a size of four proves that they all differ.
        faces.insert(pixels);
    }
    EXPECT_EQ(faces.size(), 4u);
}

} // namespace
