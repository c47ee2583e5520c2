// The dialog templates, in dialog units.

#include "resources/Resources.h"

#include "platform/framework/Edit.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

// Describes five dialogs as constant tables and hands them out as one span. Each dialog has its
// own item array, an item being window class, id, text, style, x, y, width and height; kDialogs
// adds the dialog's id, caption, style, size and font. RegisterVellumResources takes the span from
// VellumDialogs. Item order matters as well as position, because Windows takes the tab order and
// the radio groups from it.
constexpr DWORD kModalStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// BS_OWNERDRAW is a button type, not a flag to combine: OR-ing in BS_DEFPUSHBUTTON gives 0xB | 1 =
// 0xB, so the default mark would be lost. The dialog has to paint these buttons itself.
constexpr DWORD kPictureButton = BS_OWNERDRAW | WS_TABSTOP;

// No item has IDOK: the user picks one of the three type buttons or cancels. Cancel stands first
// here, so it leads the tab order although it is placed below the type buttons.
constexpr std::array kNewFileItems = {
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", kPictureButton, 31, 66, 25, 25},
    DialogItemResource{"BUTTON", IDC_NEW_TEXT, "TXT", kPictureButton, 7, 5, 25, 25},
    DialogItemResource{"BUTTON", IDC_NEW_INI, "INI", kPictureButton, 58, 5, 25, 25},
    DialogItemResource{"BUTTON", IDC_NEW_BATCH, "BAT", kPictureButton, 108, 5, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC, "Text File", SS_LEFT, 5, 36, 30, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Initialization File", SS_LEFT, 43, 36, 54, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Batch File", SS_LEFT, 105, 36, 34, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "*.TXT", SS_LEFT, 10, 46, 20, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "*.INI", SS_LEFT, 62, 47, 16, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "*.BAT", SS_LEFT, 112, 46, 20, 8},
    DialogItemResource{"BUTTON", IDC_NEW_HELP, "Help", kPictureButton, 85, 66, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC, "", SS_BLACKFRAME, 0, 58, 141, 1},
};

// The label must stay directly before the edit box, since Alt+T on a static moves the focus to the
// control after it. "#116" names an icon by number and has to match IDI_TABSTOPS.
constexpr std::array kSetTabStopsItems = {
    DialogItemResource{"STATIC", IDC_STATIC, "&Tab Stops:", SS_LEFT | WS_GROUP, 27, 4, 37, 8},
    DialogItemResource{"EDIT", IDC_TABSTOPS, "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 38, 15,
                       49, 12},
    DialogItemResource{"BUTTON", IDOK, "OK", kPictureButton, 94, 6, 25, 25},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", kPictureButton, 125, 6, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC, "#116", SS_ICON, 4, 4, 18, 20},
};

// The memory, coprocessor and disk values have ids of their own so that their bracketed texts can
// be replaced at run time; a new text has 62 to 65 units of width. The icon is a disabled
// owner-drawn button, so it can be painted but takes no click or focus.
constexpr std::array kAboutItems = {
    DialogItemResource{"BUTTON", IDOK, "OK", kPictureButton, 169, 1, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC, "Vellum v2.5", SS_LEFT, 55, 7, 63, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "A plain-text editor", SS_LEFT, 55, 15, 83, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "The Vellum developers, 2026", SS_LEFT, 55, 26, 128,
                       8},
    DialogItemResource{"STATIC", IDC_STATIC, "Available Memory:", SS_LEFT, 55, 52, 63, 8},
    DialogItemResource{"STATIC", IDC_ABOUT_MEMORY, "(Avail mem)", SS_LEFT, 127, 52, 62, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Math Co-processor:", SS_LEFT, 55, 60, 64, 8},
    DialogItemResource{"STATIC", IDC_ABOUT_COPROCESSOR, "(Math coprocessor)", SS_LEFT, 127, 60, 65,
                       8},
    DialogItemResource{"STATIC", IDC_STATIC, "Disk Space:", SS_LEFT, 55, 68, 70, 8},
    DialogItemResource{"STATIC", IDC_ABOUT_DISK, "(Disk space)", SS_LEFT, 127, 68, 64, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "", SS_BLACKRECT, 54, 47, 138, 2},
    DialogItemResource{"BUTTON", IDC_ABOUT_ICON, "", BS_OWNERDRAW | WS_DISABLED, 7, 7, 38, 40},
};

// Without ES_AUTOHSCROLL, typing would stop at the edge of the box, which is only 25 units wide
// for a margin.
constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

// WS_GROUP on each "File Time" starts a radio group that runs to the next WS_GROUP item: the
// header pair ends at "&Footer:", the footer pair at "Margins". Without these marks, a choice for
// the footer would clear the one for the header. "#117" to "#120" must match the IDI_ constants.
constexpr std::array kPageSetupItems = {
    DialogItemResource{"STATIC", IDC_STATIC, "&Header:", SS_LEFT | WS_GROUP, 9, 39, 27, 8},
    DialogItemResource{"EDIT", IDC_HEADER, "", kField, 39, 38, 89, 13},
    DialogItemResource{"BUTTON", IDC_HEADER_FILETIME, "File Time", kRadio | WS_GROUP | WS_TABSTOP,
                       27, 57, 41, 10},
    DialogItemResource{"BUTTON", IDC_HEADER_SYSTEMTIME, "System Time", kRadio, 90, 57, 52, 10},
    DialogItemResource{"STATIC", IDC_STATIC, "&Footer:", SS_LEFT | WS_GROUP, 9, 78, 24, 8},
    DialogItemResource{"EDIT", IDC_FOOTER, "", kField, 39, 77, 89, 13},
    DialogItemResource{"BUTTON", IDC_FOOTER_FILETIME, "File Time", kRadio | WS_GROUP | WS_TABSTOP,
                       26, 96, 41, 10},
    DialogItemResource{"BUTTON", IDC_FOOTER_SYSTEMTIME, "System Time", kRadio, 90, 96, 52, 10},
    DialogItemResource{"BUTTON", IDC_STATIC, "Margins", BS_GROUPBOX | WS_GROUP, 151, 2, 104, 72},
    DialogItemResource{"STATIC", IDC_STATIC, "Left", SS_LEFT, 155, 38, 15, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Right", SS_LEFT, 207, 38, 19, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Top", SS_LEFT, 154, 55, 16, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Bottom", SS_LEFT, 199, 55, 27, 8},
    DialogItemResource{"EDIT", IDC_LEFT_MARGIN, "", kField, 171, 38, 25, 13},
    DialogItemResource{"EDIT", IDC_RIGHT_MARGIN, "", kField, 227, 38, 25, 13},
    DialogItemResource{"EDIT", IDC_TOP_MARGIN, "", kField, 171, 55, 25, 13},
    DialogItemResource{"EDIT", IDC_BOTTOM_MARGIN, "", kField, 227, 55, 25, 13},
    DialogItemResource{"BUTTON", IDC_PAGESETUP_HELP, "Help", kPictureButton, 223, 83, 25, 25},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", kPictureButton, 190, 83, 25, 25},
    DialogItemResource{"BUTTON", IDOK, "Ok", kPictureButton, 157, 83, 25, 25},
    DialogItemResource{"BUTTON", IDC_STATIC, "Header/Footer", BS_GROUPBOX, 3, 2, 145, 113},
    DialogItemResource{"STATIC", IDC_STATIC, "#118", SS_ICON, 7, 15, 18, 20},
    DialogItemResource{"STATIC", IDC_STATIC, "Text at the top and bottom of the page.", SS_LEFT, 29,
                       16, 98, 18},
    DialogItemResource{"STATIC", IDC_STATIC, "#119", SS_ICON, 7, 52, 18, 20},
    DialogItemResource{"STATIC", IDC_STATIC, "#120", SS_ICON, 71, 52, 18, 20},
    DialogItemResource{"STATIC", IDC_STATIC, "#119", SS_ICON, 7, 91, 18, 20},
    DialogItemResource{"STATIC", IDC_STATIC, "#120", SS_ICON, 71, 91, 18, 20},
    DialogItemResource{"STATIC", IDC_STATIC, "#117", SS_ICON, 155, 14, 18, 20},
    DialogItemResource{"STATIC", IDC_STATIC, "Invisible borders at each side of the page.", SS_LEFT,
                       175, 15, 74, 18},
    DialogItemResource{"BUTTON", IDC_HEADER_FONT, "", kPictureButton, 130, 38, 15, 15},
    DialogItemResource{"BUTTON", IDC_FOOTER_FONT, "", kPictureButton, 130, 76, 15, 15},
};

// SS_NOPREFIX keeps an ampersand in a document or printer name: "R&D.txt" would otherwise show as
// "RD.txt" with the D underlined.
constexpr DWORD kCentred = SS_CENTER | SS_NOPREFIX;

// Read by their y values, the lines run "Printing", document, "on the", printer, port, page
// number; the array order differs. The replaceable lines span almost the full 133 units to leave
// room for long names.
constexpr std::array kPrintStatusItems = {
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 47, 74, 40, 14},
    DialogItemResource{"STATIC", IDC_PRINT_DOCNAME, "Document", kCentred, 0, 19, 133, 8},
    DialogItemResource{"STATIC", IDC_PRINT_PRINTERNAME, "Printer", kCentred, 1, 39, 132, 8},
    DialogItemResource{"STATIC", IDC_PRINT_PORTNAME, "Port", kCentred, 0, 49, 133, 8},
    DialogItemResource{"STATIC", IDC_PRINT_PAGENUM, "0", kCentred, 0, 59, 133, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Printing", kCentred, 53, 9, 26, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "on the", kCentred, 55, 29, 22, 8},
};

// Dialog units scale with the font, so a change of font or size resizes the whole dialog: with
// base units of 6 by 13 pixels, a 25 by 25 button becomes about 38 by 41. WS_VISIBLE makes the
// print status window appear as soon as it is created, with no separate show call.
constexpr std::array kDialogs = {
    DialogResource{IDD_NEWFILE, "New", kModalStyle, 0, 0, 141, 96, "MS Sans Serif", 8,
                   kNewFileItems},
    DialogResource{IDD_SETTABSTOPS, "Set Tab Stops", kModalStyle, 3, 4, 155, 37, "Helv", 8,
                   kSetTabStopsItems},
    DialogResource{IDD_PRINTSTATUS, "Vellum", kModalStyle | WS_VISIBLE, 0, 0, 133, 95,
                   "MS Sans Serif", 8, kPrintStatusItems},
    DialogResource{IDD_PAGESETUP, "Page Setup", kModalStyle, 0, 0, 259, 118, "MS Sans Serif", 8,
                   kPageSetupItems},
    DialogResource{IDD_ABOUTBOX, "About Vellum", kModalStyle, 0, 0, 195, 83, "MS Sans Serif", 8,
                   kAboutItems},
};

} // namespace

// The span views an array that lives as long as the program, so a caller may keep it.
std::span<const DialogResource> VellumDialogs() {
    return kDialogs;
}
