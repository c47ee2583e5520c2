#pragma once
// The framework's own command ids, child-window ids and string ids. A program
// supplies the texts of the strings in its string table under these ids; the
// comments give the usual English texts.

#include "platform/system/WinTypes.h"

// File commands.
constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_CLOSE = 0xE102;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_FILE_SAVE_AS = 0xE104;
constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE108;
constexpr UINT ID_FILE_UPDATE = 0xE109;       // 57609, an embedded document back into its container
constexpr UINT ID_FILE_SAVE_COPY_AS = 0xE10A; // 57610
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110; // 57616, the "Recent File" placeholder
constexpr UINT ID_FILE_MRU_FILE2 = 0xE111;
constexpr UINT ID_FILE_MRU_FILE3 = 0xE112;
constexpr UINT ID_FILE_MRU_FILE4 = 0xE113; // 57619

// Edit commands.
constexpr UINT ID_EDIT_CLEAR = 0xE120;
constexpr UINT ID_EDIT_CLEAR_ALL = 0xE121;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_EDIT_CUT = 0xE123;
constexpr UINT ID_EDIT_FIND = 0xE124;
constexpr UINT ID_EDIT_PASTE = 0xE125;
constexpr UINT ID_EDIT_REPEAT = 0xE128;
constexpr UINT ID_EDIT_REPLACE = 0xE129;
constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
constexpr UINT ID_EDIT_UNDO = 0xE12B;

// Window commands.
constexpr UINT ID_WINDOW_ARRANGE = 0xE131;   // 57649
constexpr UINT ID_WINDOW_CASCADE = 0xE132;   // 57650
constexpr UINT ID_WINDOW_TILE_HORZ = 0xE133; // 57651
constexpr UINT ID_WINDOW_TILE_VERT = 0xE134; // 57652

// Application commands.
constexpr UINT ID_APP_ABOUT = 0xE140; // 57664
constexpr UINT ID_APP_EXIT = 0xE141;  // 57665
constexpr UINT ID_HELP_INDEX = 0xE142;
constexpr UINT ID_HELP = 0xE146;
constexpr UINT ID_CONTEXT_HELP = 0xE145;
constexpr UINT ID_NEXT_PANE = 0xE150; // 57680
constexpr UINT ID_PREV_PANE = 0xE151; // 57681

// Control bars.
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;    // 59392
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801; // 59393

// Status-bar panes: a pane without a text of its own, and the keyboard
// indicators, whose strings ("CAP", "NUM", "SCRL") have these ids.
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;

// Child-window ids.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_RESIZE_BAR = 0xE803; // around an object active in place
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900; // the view in its frame
// The Window menu lists the open document windows from this id on.
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;

// Strings of the framework, in the range 0xF000 to 0xF1FF.
constexpr UINT AFX_IDS_APP_TITLE = 0xF000;       // the application title
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xF001;     // "Ready"
constexpr UINT AFX_IDS_HELPMODEMESSAGE = 0xF002; // "Select an object on which to get Help"
constexpr UINT AFX_IDS_OPENFILE = 0xF003;        // "File Open"
constexpr UINT AFX_IDS_SAVEFILE = 0xF004;        // "Save As"
constexpr UINT AFX_IDS_ALLFILTER = 0xF005;       // "All Files (*.*)"
constexpr UINT AFX_IDS_UNTITLED = 0xF006;        // "Untitled"
constexpr UINT AFX_IDS_MDICHILD = 0xF007;        // "Activate this window"
constexpr UINT AFX_IDS_SCSIZE = 0xF010;          // "Change the window size"
constexpr UINT AFX_IDS_SCMOVE = 0xF011;          // "Change the window position"
constexpr UINT AFX_IDS_SCMINIMIZE = 0xF012;      // "Reduce the window to an icon"
constexpr UINT AFX_IDS_SCMAXIMIZE = 0xF013;      // "Enlarge the window to full size"
constexpr UINT AFX_IDS_SCNEXTWINDOW = 0xF014;    // "Switch to the next file window"
constexpr UINT AFX_IDS_SCCLOSE = 0xF015;         // "Prompts to Save open files and Quits ..."
constexpr UINT AFX_IDS_SCRESTORE = 0xF016;       // "Restore the window to normal size"
constexpr UINT AFX_IDS_SCTASKLIST = 0xF017;      // "Activate Task List"

// "Failed to open document."
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF100;
// "Failed to save document."
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF101;
// "Save Changes to %1?"
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF102;
// "Failed to create empty document."
constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF103;
// "The file is too large to open."
constexpr UINT AFX_IDP_FILE_TOO_LARGE = 0xF104;
// "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."
constexpr UINT AFX_IDP_FAILED_INVALID_PATH = 0xF105;
// "Unable to read from %1, it is opened by someone else."
constexpr UINT AFX_IDP_FAILED_ACCESS_READ = 0xF106;
// "Unable to write to %1, it is read-only or opened by someone else."
constexpr UINT AFX_IDP_FAILED_ACCESS_WRITE = 0xF107;
// "Destination disk drive is full."
constexpr UINT AFX_IDP_FAILED_DISK_FULL = 0xF108;
// "An unexpected error occurred while reading %1."
constexpr UINT AFX_IDP_FAILED_IO_ERROR_READ = 0xF109;
// "An unexpected error occurred while writing %1."
constexpr UINT AFX_IDP_FAILED_IO_ERROR_WRITE = 0xF10A;
// "The text of %1 was kept when the program last ended without saving it.\n
// Restore it? ..."
constexpr UINT AFX_IDP_ASK_TO_RECOVER = 0xF10B;
// "%1\nThis name now leads to another file than the one that was opened.\nSave over that file?"
constexpr UINT AFX_IDP_ASK_TO_SAVE_OTHER_FILE = 0xF10C;
// "%1\nThe last save of this file did not finish.\nPut back its contents from before that save?"
constexpr UINT AFX_IDP_ASK_TO_PUT_BACK = 0xF10D;

// Strings of the data exchange of dialogs.
// "Please enter an integer."
constexpr UINT AFX_IDP_PARSE_UINT = 0xF110;
// "Please enter a number."
constexpr UINT AFX_IDP_PARSE_REAL = 0xF111;
// "Please enter an integer between %1 and %2."
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 0xF112;

// Strings of the edit view.
// "Cannot find \"%1\"."
constexpr UINT AFX_IDP_FIND_NOT_FOUND = 0xF120;

// Strings of printing and print preview.
constexpr UINT AFX_IDS_PRINTONPORT = 0xF040;      // "on %1"
constexpr UINT AFX_IDS_ONEPAGE = 0xF041;          // "&One Page"
constexpr UINT AFX_IDS_TWOPAGE = 0xF042;          // "&Two Page"
constexpr UINT AFX_IDS_PRINTPAGENUM = 0xF043;     // "Page %u"
constexpr UINT AFX_IDS_PREVIEWPAGEDESC = 0xF044;  // "Page %u\nPages %u-%u\n"
// "Could not start print job."
constexpr UINT AFX_IDP_FAILED_TO_START_PRINT = 0xF130;

// The framework's printing window and its controls.
constexpr UINT AFX_IDD_PRINTDLG = 0x7801;
constexpr UINT AFX_IDC_PRINT_DOCNAME = 0xE001;
constexpr UINT AFX_IDC_PRINT_PRINTERNAME = 0xE002;
constexpr UINT AFX_IDC_PRINT_PORTNAME = 0xE003;
constexpr UINT AFX_IDC_PRINT_PAGENUM = 0xE004;
