// The installer's dialog templates, in dialog units of "MS Sans Serif" 8.
// Every push button is an owner-drawn bitmap button; the rules are black
// frames one unit high.

#include "setup/SetupResources.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Edit.h"
#include "setup/SetupIds.h"

#include <array>

namespace {

// DS_SETFONT makes the font named in each template count; it also sets the size of the dialog
// units. WS_VISIBLE lets a dialog created modeless appear without a separate ShowWindow.
constexpr DWORD kDialogStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// CBitmapButton draws through the owner-draw message, so a button without BS_OWNERDRAW would not
// show its pictures.
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_OWNERDRAW;
// Text heights are in eighths of a font line: 8 holds one line, 18 two and 26 three.
constexpr DWORD kText = kChild | SS_LEFT;
// The item's text is "#" and the icon's number, so "#104" is IDI_SETUP. The size can be 0 by 0
// because the control takes the icon's own.
constexpr DWORD kIcon = kChild | SS_ICON;
constexpr DWORD kRule = kChild | SS_BLACKFRAME;

constexpr std::array welcomeItems = {
    DialogItemResource{"BUTTON", IDOK, "OK", kButton, 43, 51, 25, 25},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", kButton, 88, 51, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC, "#104", kIcon, 5, 5, 0, 0},
    DialogItemResource{"STATIC", IDC_STATIC, "Welcome to Vellum Setup", kText, 31, 5, 108, 8},
    DialogItemResource{"STATIC", IDC_STATIC,
                       "This program will setup Vellum for your computer and then copy it to "
                       "your Hard Disk.",
                       kText, 31, 18, 125, 26},
    DialogItemResource{"STATIC", IDC_STATIC, "", kRule, 6, 46, 145, 1},
};

// Tab order follows item order: OK, Cancel, then the path. The field's empty text is filled from
// m_strPath when the dialog initialises, and ES_AUTOHSCROLL lets a path wider than the field
// scroll.
constexpr std::array setupPathItems = {
    DialogItemResource{"BUTTON", IDOK, "OK", kButton, 38, 49, 25, 25},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", kButton, 81, 49, 25, 25},
    DialogItemResource{"EDIT", IDC_PATH, "", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5,
                       26, 135, 13},
    DialogItemResource{"STATIC", IDC_STATIC, "Setup will install Vellum into the following path.",
                       kText, 25, 3, 115, 19},
    DialogItemResource{"STATIC", IDC_STATIC, "#103", kIcon, 3, 3, 0, 0},
    DialogItemResource{"STATIC", IDC_STATIC, "", kRule, 6, 44, 132, 1},
};

// There is no button, as the dialog destroys its own window before OnInitDialog returns.
constexpr std::array copyingItems = {
    DialogItemResource{"STATIC", IDC_STATIC, "#112", kIcon, 5, 5, 0, 0},
    DialogItemResource{"STATIC", IDC_STATIC, "Setup is Copying Files, Please Wait...", kText, 30,
                       10, 123, 8},
};

// The message has an id of its own, unlike the other static items, so that OnInitDialog can
// replace it. A replacement has to fit the same 141 by 18 box.
constexpr std::array setupCompleteItems = {
    DialogItemResource{"BUTTON", ID_APP_EXIT, "Exit", kButton, 73, 38, 25, 25},
    DialogItemResource{"STATIC", IDC_COMPLETE_TEXT,
                       "Setup has fully installed Vellum, we hope you enjoy your new text editor.",
                       kText, 29, 6, 141, 18},
    DialogItemResource{"STATIC", IDC_STATIC, "#104", kIcon, 5, 5, 0, 0},
    DialogItemResource{"STATIC", IDC_STATIC, "", kRule, 8, 31, 154, 1},
};

// Exit sends ID_APP_EXIT, a command for the application, while IDCANCEL ends only this modal
// dialog.
constexpr std::array notCompleteItems = {
    DialogItemResource{"BUTTON", ID_APP_EXIT, "Exit", kButton, 52, 39, 25, 25},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel", kButton, 110, 39, 25, 25},
    DialogItemResource{"STATIC", IDC_STATIC,
                       "Vellum has not fully been setup on your computer, if you wish to setup "
                       "Vellum at a different time, please run Setup again.",
                       kText, 29, 5, 152, 27},
    DialogItemResource{"STATIC", IDC_STATIC, "#111", kIcon, 5, 5, 0, 0},
    DialogItemResource{"STATIC", IDC_STATIC, "", kRule, 10, 34, 166, 1},
};

// The ids must match those the dialog classes pass to their constructors and to Create. Position
// 0, 0 is only a start for the dialogs that call CenterWindow.
constexpr std::array dialogs = {
    DialogResource{IDD_WELCOME, "Welcome", kDialogStyle, 0, 0, 157, 80, "MS Sans Serif", 8,
                   welcomeItems},
    DialogResource{IDD_SETUPPATH, "Setup Path", kDialogStyle, 0, 0, 145, 78, "MS Sans Serif", 8,
                   setupPathItems},
    DialogResource{IDD_COPYING, "Copying Files...", kDialogStyle, 0, 0, 161, 30, "MS Sans Serif", 8,
                   copyingItems},
    DialogResource{IDD_SETUPCOMPLETE, "Setup Complete", kDialogStyle, 0, 0, 170, 68,
                   "MS Sans Serif", 8, setupCompleteItems},
    DialogResource{IDD_NOTCOMPLETE, "Setup Not Complete", kDialogStyle, 0, 0, 186, 67,
                   "MS Sans Serif", 8, notCompleteItems},
};

} // namespace

// The span refers to static storage, so it stays valid after RegisterSetupResources has handed it
// on.
std::span<const DialogResource> SetupDialogs() {
    return dialogs;
}
