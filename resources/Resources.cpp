#include "resources/Resources.h"

#include "platform/gdi/BinaryResources.h"

// The tables of the bitmap and icon files compiled into the editor.
std::span<const BinaryResource> vellum_editor_images_bitmap_resources();
std::span<const BinaryResource> vellum_editor_images_icon_resources();

// Every application object registers them; the tables go in once.
void RegisterVellumResources() {
    static bool bRegistered = false;
    if (bRegistered)
        return;
    bRegistered = true;
    AfxRegisterResources(
        ResourceSet{VellumStrings(), VellumMenus(), VellumAccelerators(), VellumDialogs()});
    AfxRegisterBitmapResources(vellum_editor_images_bitmap_resources());
    AfxRegisterIconResources(vellum_editor_images_icon_resources());
}
