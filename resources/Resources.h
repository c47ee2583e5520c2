#pragma once
// The editor's resources by number, handed to the framework at start-up.

#include "platform/framework/ResourceTypes.h"

#include <span>

std::span<const StringResource> VellumStrings();
std::span<const MenuResource> VellumMenus();
std::span<const AcceleratorTableResource> VellumAccelerators();

// One layout of the main window's toolbar: its bitmap (one image per
// button, in order) and its command ids, 0 for a separator.
struct ToolBarLayout {
    UINT nIDBitmap;
    std::span<const UINT> buttons;
};
// The layouts by toolbar size: 0 Small, 1 Regular, 2 Extended.
std::span<const ToolBarLayout> VellumToolBars();
// The toolbar in a container's frame while a document is active in place.
const ToolBarLayout& VellumInPlaceToolBar();
std::span<const DialogResource> VellumDialogs();

// Registers all of the above with the framework, and the bitmaps and
// icons compiled into the program.
void RegisterVellumResources();
