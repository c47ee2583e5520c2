#pragma once
// The editor's own resource numbers and command ids. The framework's
// commands (New, Open, Copy, the Window commands, ...) have the framework's ids.

#include "platform/system/WinTypes.h"

// Resources by number: menu, accelerator table, icon and document string.
constexpr UINT IDR_MAINFRAME = 1;
constexpr UINT IDR_TEXTTYPE = 2;
constexpr UINT IDR_INITYPE = 3;
constexpr UINT IDR_BATCHTYPE = 4;
constexpr UINT IDR_SRVR_INPLACE = 5;
constexpr UINT IDR_SRVR_EMBEDDED = 6;

// Strings.
constexpr UINT IDP_OLE_INIT_FAILED = 100;
constexpr UINT IDS_NO_PRINTER_DC = 4000;
constexpr UINT IDS_NO_PRINTER_DEFAULTS = 4001;
// The About box's texts.
constexpr UINT IDS_ABOUT_DISK_UNAVAILABLE = 1008;
constexpr UINT IDS_ABOUT_DISK_FREE = 1009;
constexpr UINT IDS_ABOUT_NO_COPROCESSOR = 1010;
constexpr UINT IDS_ABOUT_COPROCESSOR = 1011;
constexpr UINT IDS_ABOUT_MEMORY_FREE = 1012;

// The About box and its controls.
constexpr UINT IDD_ABOUTBOX = 512;
constexpr UINT IDC_ABOUT_MEMORY = 101;
constexpr UINT IDC_ABOUT_COPROCESSOR = 106;
constexpr UINT IDC_ABOUT_DISK = 107;
constexpr UINT IDC_ABOUT_ICON = 1058;

// The toolbar's bitmaps: one strip of button images per size.
constexpr UINT IDB_TOOLBAR_EXTENDED = 122;
constexpr UINT IDB_TOOLBAR_REGULAR = 123;
constexpr UINT IDB_TOOLBAR_SMALL = 124;

// Help contexts of the help file.
constexpr DWORD HELP_CONTEXT_LICENSE = 103;

// Dialogs and their controls.
constexpr UINT IDD_NEWFILE = 158;
constexpr UINT IDC_NEW_TEXT = 1069;
constexpr UINT IDC_NEW_INI = 1070;
constexpr UINT IDC_NEW_BATCH = 1071;
constexpr UINT IDC_NEW_HELP = 1072;
constexpr UINT IDD_SETTABSTOPS = 1010;
constexpr UINT IDC_TABSTOPS = 1004;
constexpr UINT IDD_PRINTSTATUS = 165;
constexpr UINT IDC_PRINT_DOCNAME = 1077;
constexpr UINT IDC_PRINT_PRINTERNAME = 1078;
constexpr UINT IDC_PRINT_PORTNAME = 1079;
constexpr UINT IDC_PRINT_PAGENUM = 1080;
constexpr UINT IDD_PAGESETUP = 101;
constexpr UINT IDC_HEADER = 1002;
constexpr UINT IDC_FOOTER = 1003;
constexpr UINT IDC_HEADER_FILETIME = 1004;
constexpr UINT IDC_HEADER_SYSTEMTIME = 1005;
constexpr UINT IDC_FOOTER_FILETIME = 1006;
constexpr UINT IDC_FOOTER_SYSTEMTIME = 1007;
constexpr UINT IDC_LEFT_MARGIN = 1008;
constexpr UINT IDC_RIGHT_MARGIN = 1009;
constexpr UINT IDC_TOP_MARGIN = 1010;
constexpr UINT IDC_BOTTOM_MARGIN = 1011;
constexpr UINT IDC_PAGESETUP_HELP = 1012;
constexpr UINT IDC_HEADER_FONT = 1066;
constexpr UINT IDC_FOOTER_FONT = 1068;

// Icons.
constexpr UINT IDI_TABSTOPS = 116;
constexpr UINT IDI_MARGINS = 117;
constexpr UINT IDI_HEADERFOOTER = 118;
constexpr UINT IDI_FILETIME = 119;
constexpr UINT IDI_SYSTEMTIME = 120;

// Bitmaps of the picture buttons: up, pressed and focused.
constexpr UINT IDB_HELP = 128;
constexpr UINT IDB_HELP_SEL = 131;
constexpr UINT IDB_HELP_FOCUS = 132;
constexpr UINT IDB_OK = 136;
constexpr UINT IDB_OK_SEL = 137;
constexpr UINT IDB_OK_FOCUS = 138;
constexpr UINT IDB_CANCEL = 147;
constexpr UINT IDB_CANCEL_SEL = 148;
constexpr UINT IDB_CANCEL_FOCUS = 149;
constexpr UINT IDB_FONT = 156;
constexpr UINT IDB_FONT_SEL = 157;
constexpr UINT IDB_NEW_TEXT = 159;
constexpr UINT IDB_NEW_TEXT_SEL = 160;
constexpr UINT IDB_NEW_BATCH = 161;
constexpr UINT IDB_NEW_BATCH_SEL = 162;
constexpr UINT IDB_NEW_INI = 163;
constexpr UINT IDB_NEW_INI_SEL = 164;

// The New dialog's and the Page Setup dialog's help topics.
constexpr DWORD HELP_CONTEXT_NEWFILE = 105;
constexpr DWORD HELP_CONTEXT_PAGESETUP = 102;

// The editor's commands.
constexpr UINT ID_VIEW_MIRRORFONT = 104;
constexpr UINT ID_VIEW_SETFONT = 1004;
constexpr UINT ID_VIEW_TABSTOPS = 1005;
constexpr UINT ID_EDIT_WORDWRAP = 1006;
constexpr UINT ID_FILE_PAGESETUP = 32769;
constexpr UINT ID_VIEW_PRINTERFONT = 32770;
constexpr UINT ID_VIEW_UPDATENOW = 32771;
constexpr UINT ID_HELP_CONTENTS = 32772;
constexpr UINT ID_EDIT_DATETIME = 32774;
constexpr UINT ID_FILE_DELETE = 32775;
constexpr UINT ID_FILE_SYSTEMFILES = 32776;
constexpr UINT ID_VIEW_TOOLBAR_REGULAR = 32779;
constexpr UINT ID_VIEW_TOOLBAR_EXTENDED = 32780;
constexpr UINT ID_VIEW_TOOLBAR_SMALL = 32781;
constexpr UINT ID_HELP_LICENSE = 32784;
constexpr UINT ID_FILE_DOSFILES = 32787;
constexpr UINT ID_FILE_QUICKPRINT = 32789;
