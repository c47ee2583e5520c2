// Menu 1 (no document window open), menus 2 to 4 (a document window of
// the Text File, Initialization File or Batch File type is active; the three
// are identical) and menu 5, the editor's part of a container's menu bar
// while a document is active in place.

#include "resources/Resources.h"

#include "platform/framework/AfxRes.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

// Writes the menu trees as flat lists in depth-first order, with flags instead of nesting to show
// where a level opens and closes. Three lists serve five menu numbers, since the three document
// types share one. VellumMenus returns the table that pairs numbers with lists, and
// RegisterVellumResources passes it to the framework. The command ids link an item to its
// accelerator and its status-bar prompt, which are kept in tables of their own.
constexpr UINT P = MF_POPUP;
// Marks the last item of its level. MF_STRING is 0, so E alone is still a text item. On a popup,
// as in P | E, it ends the level the popup stands in, and the popup's own children still follow
// and need their own E. To add an item at the end of a menu, move the mark to it; a lost or extra
// mark shifts the items after it to the wrong level.
constexpr UINT E = MF_END;

// Two marks in a row close two levels: "&Extended" ends Toolbar Size, then "&Status Bar" ends
// View. The text after \t is only a label; the key works through the accelerator table, so a
// changed shortcut has to be changed in both places. Alt+F4 is not in that table, as Windows
// itself handles it. Separators have a null text, so code that walks the list must check the flag
// before it reads the string.
constexpr std::array menuMain = {
    MenuItemResource{P, 0, "&File"},
    MenuItemResource{MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    MenuItemResource{MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_FILE_SYSTEMFILES, "System &Files\tCtrl+W"},
    MenuItemResource{MF_STRING, ID_FILE_DOSFILES, "DOS Files\tCtrl+E"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_FILE_PAGESETUP, "Page Se&tup..."},
    MenuItemResource{MF_STRING, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{E, ID_APP_EXIT, "E&xit\tAlt+F4"},
    MenuItemResource{P, 0, "&View"},
    MenuItemResource{MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar"},
    MenuItemResource{P, 0, "Toolbar Si&ze"},
    MenuItemResource{MF_STRING, ID_VIEW_TOOLBAR_SMALL, "&Small"},
    MenuItemResource{MF_STRING, ID_VIEW_TOOLBAR_REGULAR, "&Regular"},
    MenuItemResource{E, ID_VIEW_TOOLBAR_EXTENDED, "&Extended"},
    MenuItemResource{E, ID_VIEW_STATUS_BAR, "&Status Bar"},
    MenuItemResource{P | E, 0, "&Help"},
    MenuItemResource{MF_STRING, ID_HELP_CONTENTS, "&Contents\tF1"},
    MenuItemResource{MF_STRING, ID_HELP_LICENSE, "&License Agreement"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{E, ID_APP_ABOUT, "&About Vellum..."},
};

// View goes on after the Toolbar Size popup here, so "&Status Bar" carries no end mark and
// "&Mirror Display Font" closes the menu. Two items read "&Delete": the one under File sends
// ID_FILE_DELETE and concerns the file itself, while the one under Edit sends ID_EDIT_CLEAR and
// concerns the selection. Keep the two ids apart when copying lines.
constexpr std::array menuDocument = {
    MenuItemResource{P, 0, "&File"},
    MenuItemResource{MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    MenuItemResource{MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    MenuItemResource{MF_STRING, ID_FILE_CLOSE, "&Close\tCtrl+K"},
    MenuItemResource{MF_STRING, ID_FILE_SAVE, "&Save\tCtrl+S"},
    MenuItemResource{MF_STRING, ID_FILE_SAVE_AS, "Save &As..."},
    MenuItemResource{MF_STRING, ID_FILE_DELETE, "&Delete\tCtrl+D"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_FILE_SYSTEMFILES, "System &Files\tCtrl+W"},
    MenuItemResource{MF_STRING, ID_FILE_DOSFILES, "DOS Files\tCtrl+E"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_FILE_PRINT, "&Print...\tCtrl+P"},
    MenuItemResource{MF_STRING, ID_FILE_QUICKPRINT, "&Quick Print\tCtrl+Q"},
    MenuItemResource{MF_STRING, ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    MenuItemResource{MF_STRING, ID_FILE_PAGESETUP, "Page Se&tup..."},
    MenuItemResource{MF_STRING, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{E, ID_APP_EXIT, "E&xit\tAlt+F4"},
    MenuItemResource{P, 0, "&Edit"},
    MenuItemResource{MF_STRING, ID_EDIT_UNDO, "&Undo\tCtrl+Z"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    MenuItemResource{MF_STRING, ID_EDIT_COPY, "&Copy\tCtrl+C"},
    MenuItemResource{MF_STRING, ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    MenuItemResource{MF_STRING, ID_EDIT_CLEAR, "&Delete\tDel"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_EDIT_FIND, "&Find..."},
    MenuItemResource{MF_STRING, ID_EDIT_REPEAT, "Find &Next\tF3"},
    MenuItemResource{MF_STRING, ID_EDIT_REPLACE, "&Replace..."},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_EDIT_DATETIME, "Date/&Time Stamp\tF5"},
    MenuItemResource{MF_STRING, ID_EDIT_SELECT_ALL, "Select &All"},
    MenuItemResource{E, ID_EDIT_WORDWRAP, "&Word Wrap"},
    MenuItemResource{P, 0, "&View"},
    MenuItemResource{MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar"},
    MenuItemResource{P, 0, "Toolbar Si&ze"},
    MenuItemResource{MF_STRING, ID_VIEW_TOOLBAR_SMALL, "&Small"},
    MenuItemResource{MF_STRING, ID_VIEW_TOOLBAR_REGULAR, "&Regular"},
    MenuItemResource{E, ID_VIEW_TOOLBAR_EXTENDED, "&Extended"},
    MenuItemResource{MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_VIEW_TABSTOPS, "Set Ta&b Stops..."},
    MenuItemResource{MF_STRING, ID_VIEW_SETFONT, "Set &Font..."},
    MenuItemResource{MF_STRING, ID_VIEW_PRINTERFONT, "Set &Printer Font..."},
    MenuItemResource{E, ID_VIEW_MIRRORFONT, "&Mirror Display Font"},
    MenuItemResource{P, 0, "&Window"},
    MenuItemResource{MF_STRING, ID_WINDOW_CASCADE, "&Cascade"},
    MenuItemResource{MF_STRING, ID_WINDOW_TILE_HORZ, "&Tile Horizontally"},
    MenuItemResource{MF_STRING, ID_WINDOW_TILE_VERT, "Tile &Vertically"},
    MenuItemResource{E, ID_WINDOW_ARRANGE, "&Arrange Icons"},
    MenuItemResource{P | E, 0, "&Help"},
    MenuItemResource{MF_STRING, ID_HELP_CONTENTS, "&Contents\tF1"},
    MenuItemResource{MF_STRING, ID_HELP_LICENSE, "&License Agreement"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{E, ID_APP_ABOUT, "&About Vellum..."},
};

// The two top-level separators mark where the container's own groups go:
// its File group before Edit, its Object and Window groups before Help.
constexpr std::array menuInPlace = {
    MenuItemResource{P, 0, "&Edit"},
    MenuItemResource{MF_STRING, ID_EDIT_UNDO, "&Undo\tCtrl+Z"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    MenuItemResource{MF_STRING, ID_EDIT_COPY, "&Copy\tCtrl+C"},
    MenuItemResource{MF_STRING, ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    MenuItemResource{MF_STRING, ID_EDIT_CLEAR, "&Delete\tDel"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_EDIT_FIND, "&Find..."},
    MenuItemResource{MF_STRING, ID_EDIT_REPEAT, "Find &Next\tF3"},
    MenuItemResource{MF_STRING, ID_EDIT_REPLACE, "&Replace..."},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_STRING, ID_EDIT_DATETIME, "Date/&Time Stamp\tF5"},
    MenuItemResource{MF_STRING, ID_EDIT_SELECT_ALL, "Select &All"},
    MenuItemResource{E, ID_EDIT_WORDWRAP, "&Word Wrap"},
    MenuItemResource{P, 0, "&View"},
    MenuItemResource{MF_STRING, ID_VIEW_TABSTOPS, "Set Ta&b Stops..."},
    MenuItemResource{MF_STRING, ID_VIEW_SETFONT, "Set &Font..."},
    MenuItemResource{MF_STRING, ID_VIEW_PRINTERFONT, "Set &Printer Font..."},
    MenuItemResource{MF_STRING, ID_VIEW_MIRRORFONT, "&Mirror Display Font"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{E, ID_VIEW_UPDATENOW, "&Update Now..."},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{P | E, 0, "&Help"},
    MenuItemResource{MF_STRING, ID_HELP_CONTENTS, "&Contents\tF1"},
    MenuItemResource{MF_STRING, ID_HELP_LICENSE, "&License Agreement"},
    MenuItemResource{MF_SEPARATOR, 0, nullptr},
    MenuItemResource{E, ID_APP_ABOUT, "&About Vellum..."},
};

// The numbers 2, 3 and 4 all point to menuDocument, so an edit there changes the menu of every
// document type; a type that needs a different menu needs a list of its own. The same IDR_ numbers
// also pick accelerator tables and document strings, so renumbering a menu affects those too.
constexpr std::array menus = {
    MenuResource{IDR_MAINFRAME, menuMain},       MenuResource{IDR_TEXTTYPE, menuDocument},
    MenuResource{IDR_INITYPE, menuDocument},     MenuResource{IDR_BATCHTYPE, menuDocument},
    MenuResource{IDR_SRVR_INPLACE, menuInPlace},
};

} // namespace

// RegisterVellumResources calls this once, when it builds the ResourceSet.
std::span<const MenuResource> VellumMenus() {
    // The array converts to a span that takes its length from the array, so a menu added to the
    // table is included without a count to update.
    return menus;
}
