// The dialog templates, in dialog units.

#include "resources/Resources.h"

#include "platform/framework/Edit.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

constexpr DWORD kModalStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPictureButton = BS_OWNERDRAW | WS_TABSTOP;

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

constexpr std::array kSetTabStopsItems = {
    DialogItemResource{"STATIC", IDC_STATIC, "&Tab Stops:", SS_LEFT | WS_GROUP, 27, 4, 37, 8},
    DialogItemResource{"EDIT", IDC_TABSTOPS, "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 38, 15,
                       49, 12},
    DialogItemResource{"BUTTON", IDOK, "OK", kPictureButton, 94, 6, 25, 25},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", kPictureButton, 125, 6, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC, "#116", SS_ICON, 4, 4, 18, 20},
};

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

constexpr DWORD kCentred = SS_CENTER | SS_NOPREFIX;

constexpr std::array kPrintStatusItems = {
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 47, 74, 40, 14},
    DialogItemResource{"STATIC", IDC_PRINT_DOCNAME, "Document", kCentred, 0, 19, 133, 8},
    DialogItemResource{"STATIC", IDC_PRINT_PRINTERNAME, "Printer", kCentred, 1, 39, 132, 8},
    DialogItemResource{"STATIC", IDC_PRINT_PORTNAME, "Port", kCentred, 0, 49, 133, 8},
    DialogItemResource{"STATIC", IDC_PRINT_PAGENUM, "0", kCentred, 0, 59, 133, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "Printing", kCentred, 53, 9, 26, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "on the", kCentred, 55, 29, 22, 8},
};

constexpr std::array kDialogs = {
    DialogResource{IDD_NEWFILE, "New", kModalStyle, 0, 0, 141, 96, "MS Sans Serif", 8,
                   kNewFileItems},
    DialogResource{IDD_SETTABSTOPS, "Set Tab Stops", kModalStyle, 3, 4, 155, 37, "Helv", 8,
                   kSetTabStopsItems},
    DialogResource{IDD_PRINTSTATUS, "Vellum", kModalStyle | WS_VISIBLE, 0, 0, 133, 95,
                   "MS Sans Serif", 8, kPrintStatusItems},
    DialogResource{IDD_ABOUTBOX, "About Vellum", kModalStyle, 0, 0, 195, 83, "MS Sans Serif", 8,
                   kAboutItems},
};

} // namespace

std::span<const DialogResource> VellumDialogs() {
    return kDialogs;
}
