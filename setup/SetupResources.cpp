#include "setup/SetupResources.h"

#include "platform/gdi/BinaryResources.h"

// Generated from the bitmap and icon files by the build.
std::span<const BinaryResource> vellum_setup_bitmap_resources();
std::span<const BinaryResource> vellum_setup_icon_resources();

void RegisterSetupResources() {
    AfxRegisterResources(ResourceSet{SetupStrings(), {}, {}, SetupDialogs()});
    AfxRegisterBitmapResources(vellum_setup_bitmap_resources());
    AfxRegisterIconResources(vellum_setup_icon_resources());
}
