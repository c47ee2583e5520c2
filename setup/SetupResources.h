#pragma once
// The installer's resources by number, handed to the framework at start-up.

#include "platform/framework/ResourceTypes.h"

#include <span>

std::span<const StringResource> SetupStrings();
std::span<const DialogResource> SetupDialogs();

// Registers the strings, dialog templates, bitmaps and icons.
void RegisterSetupResources();
