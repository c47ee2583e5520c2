#pragma once
// The editor's resources by number, handed to the framework at start-up.

#include "platform/framework/ResourceTypes.h"

#include <span>

std::span<const StringResource> VellumStrings();
std::span<const MenuResource> VellumMenus();
std::span<const AcceleratorTableResource> VellumAccelerators();
std::span<const DialogResource> VellumDialogs();

// Registers all of the above with the framework, and the bitmaps and
// icons compiled into the program.
void RegisterVellumResources();
