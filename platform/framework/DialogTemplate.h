#pragma once
// The form of a dialog template resource: the dialog's caption, style,
// place and size, its font, and its controls in template order (which is
// also the tab order). Positions and sizes are in dialog units: a quarter of
// the font's average character width across, an eighth of its height down.

#include "platform/framework/WinUser.h"

#include <span>

// Dialog styles.
constexpr DWORD DS_SETFONT = 0x00000040;
constexpr DWORD DS_MODALFRAME = 0x00000080;

// Control styles that the dialog manager reads.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// Button styles.
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_OWNERDRAW = 0x0B;
constexpr DWORD BS_TYPEMASK = 0x0F;

// Static styles.
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD SS_NOPREFIX = 0x80;

// The id of controls that have none.
constexpr UINT IDC_STATIC = 0xFFFF;

// One control. The class is "BUTTON", "EDIT" or "STATIC"; the text of an
// icon is its icon resource number written "#116".
struct DialogItemResource {
    const char* pszClass;
    UINT nID;
    const char* pszText;
    DWORD dwStyle;
    INT16 x;
    INT16 y;
    INT16 cx;
    INT16 cy;
};

struct DialogResource {
    UINT nID;
    const char* pszCaption;
    DWORD dwStyle;
    INT16 x;
    INT16 y;
    INT16 cx;
    INT16 cy;
    const char* pszFaceName;
    WORD nPointSize;
    std::span<const DialogItemResource> items;
};
