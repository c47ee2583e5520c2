#pragma once
// The program's bitmap and icon resources: image files compiled into the
// program by number (see cmake/EmbedFiles.cmake) and registered once at
// start-up, before anything loads a bitmap or an icon.

#include "platform/system/WinTypes.h"

#include <span>

struct BinaryResource {
    UINT nID;
    std::span<const unsigned char> data; // the file's bytes
};

void AfxRegisterBitmapResources(std::span<const BinaryResource> resources);
// The bitmap resource of that number, or nullptr; a later registration wins.
const BinaryResource* AfxFindBitmapResource(UINT nID);
void AfxRegisterIconResources(std::span<const BinaryResource> resources);
const BinaryResource* AfxFindIconResource(UINT nID);
