// The string table: document strings, messages and status-bar prompts (a
// command's prompt has the command's id).

#include "resources/Resources.h"

#include "platform/framework/AfxRes.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

// Holds the program's texts in one table of number and string pairs, which VellumStrings hands to
// RegisterVellumResources as the first part of the ResourceSet. The table mixes document
// descriptions, error messages, questions, window texts and status-bar prompts, and the number
// alone tells them apart. Several texts are templates whose placeholders are filled in at run
// time, so their wording is tied to the code that formats them. Entries are grouped by subject and
// not sorted: 4001 is followed by 1008, so a search that relies on ascending numbers would fail.
constexpr std::array strings = {
    StringResource{IDR_MAINFRAME, "Vellum"},
    StringResource{IDR_TEXTTYPE,
                   "\nUntitled\nText File\nText Files (*.txt)\n.txt\nTextFile\nText file"},
    StringResource{IDR_INITYPE,
                   "\nUntitled\nInitialization File\nInitialization Files (*.ini)\n.ini\n"
                   "InitFile\nInitialization File"},
    StringResource{IDR_BATCHTYPE,
                   "\nUntitled\nBatch File\nBatch Files (*.bat)\n.bat\nBatchFile\nBatch File"},
    StringResource{IDP_OLE_INIT_FAILED,
                   "OLE 2.0 initialization failed.  Make sure that the OLE libraries "
                   "are the correct version."},
    StringResource{IDS_NO_PRINTER_DC, "Cannot get printer device context."},
    StringResource{IDS_NO_PRINTER_DEFAULTS, "Cannot get printer device defaults."},
    StringResource{IDS_ABOUT_DISK_UNAVAILABLE, "Unavailable"},
    StringResource{IDS_ABOUT_DISK_FREE, "%lu KB Free"},
    StringResource{IDS_ABOUT_NO_COPROCESSOR, "Not present"},
    StringResource{IDS_ABOUT_COPROCESSOR, "Present"},
    StringResource{IDS_ABOUT_MEMORY_FREE, "%lu KB Free"},

    // The editor's commands.
    StringResource{ID_FILE_PAGESETUP, "Set headers, footers, and margins"},
    StringResource{ID_VIEW_PRINTERFONT, "Set font for printing"},
    StringResource{ID_HELP_CONTENTS, "Opens the help file vellum.hlp and displays the Contents"},
    StringResource{ID_EDIT_DATETIME, "Insert the Time and Date"},
    StringResource{ID_FILE_DELETE, "Deletes the currently opened file"},
    StringResource{ID_FILE_SYSTEMFILES, "Opens Windows System files, win.ini and system.ini"},
    StringResource{ID_VIEW_TOOLBAR_REGULAR, "Sets the Toolbar size to Regular"},
    StringResource{ID_VIEW_TOOLBAR_EXTENDED, "Sets the Toolbar size to Extended"},
    StringResource{ID_VIEW_TOOLBAR_SMALL, "Sets the Toolbar size to Small"},
    StringResource{ID_HELP_LICENSE, "Displays the License Agreement"},
    StringResource{ID_FILE_DOSFILES, "Opens MS-DOS System files, config.sys and autoexec.bat"},
    StringResource{ID_FILE_QUICKPRINT, "Quickly Prints the active file without a dialog box"},
    StringResource{ID_VIEW_SETFONT, "Select display font for this window"},
    StringResource{ID_VIEW_TABSTOPS, "Set tab stops for this window"},
    StringResource{ID_EDIT_WORDWRAP, "Toggle on/off word-wrap mode"},
    StringResource{ID_VIEW_MIRRORFONT, "Use same font for printing as for display"},

    // The framework's commands.
    StringResource{ID_FILE_NEW, "Create a new file"},
    StringResource{ID_FILE_OPEN, "Open an existing file"},
    StringResource{ID_FILE_CLOSE, "Close the active file"},
    StringResource{ID_FILE_SAVE, "Save the active file"},
    StringResource{ID_FILE_SAVE_AS, "Save the active file with a new name"},
    StringResource{ID_FILE_PRINT_SETUP, "Change the printer and printing options"},
    StringResource{ID_FILE_PRINT, "Print the active file"},
    StringResource{ID_FILE_PRINT_PREVIEW, "Preview Printed Pages"},
    StringResource{ID_FILE_MRU_FILE1, "Open this file"},
    StringResource{ID_FILE_MRU_FILE1 + 1, "Open this file"},
    StringResource{ID_FILE_MRU_FILE1 + 2, "Open this file"},
    StringResource{ID_FILE_MRU_FILE1 + 3, "Open this file"},
    StringResource{ID_EDIT_CLEAR, "Erase the selection"},
    StringResource{ID_EDIT_COPY, "Copy the selection and puts it on the Clipboard"},
    StringResource{ID_EDIT_CUT, "Cut the selection and puts it on the Clipboard"},
    StringResource{ID_EDIT_FIND, "Find the specified text"},
    StringResource{ID_EDIT_PASTE, "Insert Clipboard contents"},
    StringResource{ID_EDIT_REPEAT, "Repeat last find command"},
    StringResource{ID_EDIT_REPLACE, "Replace specific text with different text"},
    StringResource{ID_EDIT_SELECT_ALL, "Select the entire file"},
    StringResource{ID_EDIT_UNDO, "Undo the last action"},
    StringResource{ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window"},
    StringResource{ID_WINDOW_CASCADE, "Arrange windows so they overlap"},
    StringResource{ID_WINDOW_TILE_HORZ, "Arrange windows horizontally as non-overlapping tiles"},
    StringResource{ID_WINDOW_TILE_VERT, "Arrange windows vertically as non-overlapping tiles"},
    StringResource{ID_APP_ABOUT, "Display program information, version number and copyright"},
    StringResource{ID_APP_EXIT, "Quit the application; prompts to save files"},
    StringResource{ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
    StringResource{ID_VIEW_STATUS_BAR, "Show or hide the status bar"},

    // The framework's messages and prompts.
    StringResource{AFX_IDS_APP_TITLE, "Vellum"},
    StringResource{AFX_IDS_IDLEMESSAGE, "Ready"},
    StringResource{AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},
    StringResource{AFX_IDS_PRINTONPORT, "on %1"},
    StringResource{AFX_IDS_ONEPAGE, "&One Page"},
    StringResource{AFX_IDS_TWOPAGE, "&Two Page"},
    StringResource{AFX_IDS_PRINTPAGENUM, "Page %u"},
    StringResource{AFX_IDS_PREVIEWPAGEDESC, "Page %u\nPages %u-%u\n"},
    StringResource{AFX_IDP_FAILED_TO_START_PRINT, "Could not start print job."},
    StringResource{ID_INDICATOR_CAPS, "CAP"},
    StringResource{ID_INDICATOR_NUM, "NUM"},
    StringResource{ID_INDICATOR_SCRL, "SCRL"},
    StringResource{
        AFX_IDP_FAILED_INVALID_PATH,
        "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    StringResource{AFX_IDP_FAILED_ACCESS_READ,
                   "Unable to read from %1, it is opened by someone else."},
    StringResource{AFX_IDP_FAILED_ACCESS_WRITE,
                   "Unable to write to %1, it is read-only or opened by someone else."},
    StringResource{AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    StringResource{AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    StringResource{AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
    StringResource{AFX_IDP_ASK_TO_SAVE_OTHER_FILE,
                   "%1\nThis name now leads to another file than the one that was opened.\n"
                   "Save over that file?"},
    StringResource{AFX_IDP_ASK_TO_PUT_BACK, "%1\nThe last save of this file did not finish.\n"
                                            "Put back its contents from before that save?"},
    StringResource{AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    StringResource{AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    StringResource{AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    StringResource{AFX_IDP_ASK_TO_SAVE, "Save Changes to %1?"},
    StringResource{AFX_IDP_ASK_TO_RECOVER,
                   "The text of %1 was kept when the program last ended without saving it.\n"
                   "Restore it? The restored text is saved to the file only when you save it."},
    StringResource{AFX_IDP_FILE_TOO_LARGE, "The file is too large to open."},
    StringResource{AFX_IDP_FIND_NOT_FOUND, "Cannot find \"%1\"."},
    StringResource{AFX_IDS_OPENFILE, "File Open"},
    StringResource{AFX_IDS_SAVEFILE, "Save As"},
    StringResource{AFX_IDS_ALLFILTER, "All Files (*.*)"},
    StringResource{AFX_IDS_UNTITLED, "Untitled"},
    StringResource{AFX_IDS_MDICHILD, "Activate this window"},
    StringResource{AFX_IDS_SCSIZE, "Change the window size"},
    StringResource{AFX_IDS_SCMOVE, "Change the window position"},
    StringResource{AFX_IDS_SCMINIMIZE, "Reduce the window to an icon"},
    StringResource{AFX_IDS_SCMAXIMIZE, "Enlarge the window to full size"},
    StringResource{AFX_IDS_SCNEXTWINDOW, "Switch to the next file window"},
    StringResource{AFX_IDS_SCCLOSE, "Prompts to Save open files and Quits Vellum"},
    StringResource{AFX_IDS_SCRESTORE, "Restore the window to normal size"},
    StringResource{AFX_IDS_SCTASKLIST, "Activate Task List"},
    StringResource{AFX_IDP_PARSE_UINT, "Please enter an integer."},
    StringResource{AFX_IDP_PARSE_REAL, "Please enter a number."},
    StringResource{AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
};

} // namespace

// Commands and messages share one range of numbers here: 1004 to 1006 are prompts of editor
// commands, and 1008 to 1012 are About box texts. A new message numbered 1005 would clash with the
// prompt of ID_VIEW_TABSTOPS. Control ids such as IDC_LEFT_MARGIN, also 1008, do not count, as
// they are not looked up in this table. Placeholders must keep their kind and order when a text is
// reworded: %lu takes an unsigned long, so 4096 gives "4096 KB Free", while %1 and %2 stand for
// inserted strings, so 1 and 100 give "between 1 and 100".
std::span<const StringResource> VellumStrings() {
    // The element type and the length of the array are deduced from its entries, and the span
    // takes its length from the array, so a new string needs no count. Deduction works only while
    // every entry is written out as StringResource{...}; a bare pair in braces would not compile.
    // The array is a compile-time constant with static lifetime, so the span is valid even if it
    // is asked for while other global objects are still being constructed.
    return strings;
}
