// The main window's toolbar in its three sizes, and the toolbar a document
// active in place shows in its container's frame. Save comes before Close in
// every layout, unlike the File menu.

#include "resources/Resources.h"

#include "platform/framework/AfxRes.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

constexpr UINT ID_SEP = 0;

// clang-format off: one group of buttons per line, as the bar shows them.
constexpr std::array<UINT, 18> smallButtons = {
    ID_FILE_NEW,         ID_FILE_OPEN,     ID_FILE_SAVE,     ID_FILE_CLOSE, ID_FILE_DELETE,
    ID_FILE_SYSTEMFILES, ID_FILE_DOSFILES, ID_SEP,           ID_EDIT_CUT,   ID_EDIT_COPY,
    ID_EDIT_PASTE,       ID_EDIT_CLEAR,    ID_SEP,           ID_EDIT_UNDO,  ID_SEP,
    ID_FILE_PRINT,       ID_SEP,           ID_HELP_CONTENTS,
};

constexpr std::array<UINT, 24> regularButtons = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_FILE_CLOSE,
    ID_FILE_DELETE,
    ID_FILE_SYSTEMFILES,
    ID_FILE_DOSFILES,
    ID_SEP,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_CLEAR,
    ID_SEP,
    ID_EDIT_UNDO,
    ID_SEP,
    ID_EDIT_FIND,
    ID_SEP,
    ID_WINDOW_CASCADE,
    ID_SEP,
    ID_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW,
    ID_FILE_PAGESETUP,
    ID_SEP,
    ID_HELP_CONTENTS,
};

constexpr std::array<UINT, 30> extendedButtons = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_FILE_CLOSE,
    ID_FILE_DELETE,
    ID_FILE_SYSTEMFILES,
    ID_FILE_DOSFILES,
    ID_SEP,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_CLEAR,
    ID_SEP,
    ID_EDIT_UNDO,
    ID_SEP,
    ID_EDIT_FIND,
    ID_EDIT_REPEAT,
    ID_EDIT_REPLACE,
    ID_SEP,
    ID_WINDOW_CASCADE,
    ID_WINDOW_TILE_HORZ,
    ID_WINDOW_TILE_VERT,
    ID_WINDOW_ARRANGE,
    ID_SEP,
    ID_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW,
    ID_FILE_PAGESETUP,
    ID_VIEW_SETFONT,
    ID_SEP,
    ID_HELP_CONTENTS,
};
// clang-format on

constexpr std::array layouts = {
    ToolBarLayout{IDB_TOOLBAR_SMALL, smallButtons},
    ToolBarLayout{IDB_TOOLBAR_REGULAR, regularButtons},
    ToolBarLayout{IDB_TOOLBAR_EXTENDED, extendedButtons},
};

constexpr std::array<UINT, 5> inPlaceButtons = {
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEP, ID_APP_ABOUT,
};

} // namespace

std::span<const ToolBarLayout> VellumToolBars() {
    return layouts;
}

const ToolBarLayout& VellumInPlaceToolBar() {
    static constexpr ToolBarLayout layout{IDR_SRVR_INPLACE, inPlaceButtons};
    return layout;
}
