#pragma once
// The forms in which a program hands its resources (menus and accelerator
// tables, by number) to the framework. They are plain data, written in the
// program's resources folder and registered once at start-up.

#include "platform/framework/DialogTemplate.h"
#include "platform/system/StringTable.h"
#include "platform/system/WinTypes.h"

#include <span>

// Menu item flags, as in the resource format: each level of a menu is a list
// of items whose last item carries MF_END; an item with MF_POPUP opens a
// level whose items follow it directly.
enum : UINT {
    MF_STRING = 0x0000,
    MF_GRAYED = 0x0001,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_END = 0x0080,
    MF_SEPARATOR = 0x0800,
};

struct MenuItemResource {
    UINT nFlags;
    UINT nID;            // 0 for popups and separators
    const char* pszText; // "&" marks the mnemonic, "\t" separates the shortcut text
};

struct MenuResource {
    UINT nID;
    std::span<const MenuItemResource> items;
};

// Accelerator flags and the virtual keys the program's tables use.
enum : BYTE { FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

enum : WORD {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
};
// Letter and digit keys are their upper-case ASCII codes ('A' to 'Z', '0' to '9').

struct AccelResource {
    BYTE fVirt;
    WORD key;
    UINT cmd;
};

struct AcceleratorTableResource {
    UINT nID;
    std::span<const AccelResource> entries;
};

// The program's resources; the framework finds menus, accelerator tables,
// dialog templates and strings by number in every set registered.
struct ResourceSet {
    std::span<const StringResource> strings;
    std::span<const MenuResource> menus;
    std::span<const AcceleratorTableResource> accelerators;
    std::span<const DialogResource> dialogs = {};
};

void AfxRegisterResources(const ResourceSet& resources);
const MenuResource* AfxFindMenu(UINT nID);
const AcceleratorTableResource* AfxFindAccelerators(UINT nID);
const DialogResource* AfxFindDialog(UINT nID);
