#pragma once
// The installer's resource numbers: dialogs, bitmaps, icons, controls and
// the strings of its file table.

#include "platform/system/WinTypes.h"

// Dialog templates.
constexpr UINT IDD_WELCOME = 101;
constexpr UINT IDD_NOTCOMPLETE = 107;
constexpr UINT IDD_COPYING = 113;
constexpr UINT IDD_SETUPCOMPLETE = 117;
constexpr UINT IDD_SETUPPATH = 118;

// Icons.
constexpr UINT IDI_SETUPPATH = 103;
constexpr UINT IDI_SETUP = 104;
constexpr UINT IDI_NOTCOMPLETE = 111;
constexpr UINT IDI_COPYING = 112;

// Bitmaps: the title picture and the three images of each button.
constexpr UINT IDB_TITLE = 105;
constexpr UINT IDB_EXIT_UP = 119;
constexpr UINT IDB_EXIT_FOCUS = 120;
constexpr UINT IDB_EXIT_DOWN = 121;
constexpr UINT IDB_OK_UP = 136;
constexpr UINT IDB_OK_DOWN = 137;
constexpr UINT IDB_OK_FOCUS = 138;
constexpr UINT IDB_CANCEL_UP = 147;
constexpr UINT IDB_CANCEL_DOWN = 148;
constexpr UINT IDB_CANCEL_FOCUS = 149;

// The edit field of the path dialog.
constexpr UINT IDC_PATH = 1000;

// The file table: pair n is the compressed name (string 2n - 1) and the
// installed name (string 2n). Pairs 1, 2 and 5 go into the installation
// directory, pairs 3 and 4 into the system directory.
constexpr UINT IDS_FILE_PROGRAM = 1;
constexpr UINT IDS_FILE_HELP = 3;
constexpr UINT IDS_FILE_CTL3D = 5;
constexpr UINT IDS_FILE_OLEUI = 7;
constexpr UINT IDS_FILE_VIEWER = 9;

// Why a file was not installed (%1 is its name on the distribution disk),
// the notice that names the files, and the completion text then.
constexpr UINT IDS_FAILED_NOT_ON_DISK = 20;
constexpr UINT IDS_FAILED_DAMAGED = 21;
constexpr UINT IDS_FAILED_CANNOT_WRITE = 22;
constexpr UINT IDS_NOT_INSTALLED = 23;
constexpr UINT IDS_NOT_ALL_INSTALLED = 24;

// The completion notice's text.
constexpr UINT IDC_COMPLETE_TEXT = 1001;
