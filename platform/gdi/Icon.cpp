/*
 * Decodes an icon resource on its first request and answers later requests from a cache that is
 * never emptied. The map holds pointers, so a returned handle stays valid as more icons are added.
 * Failures are not cached.
 */
#include "platform/gdi/Icon.h"

#include "platform/gdi/BinaryResources.h"
#include "platform/gdi/IconHandle.h"

#include <map>
#include <memory>

HICON LoadIcon(UINT nIDResource) {
    static std::map<UINT, std::unique_ptr<HICON__>> loaded;
    if (auto found = loaded.find(nIDResource); found != loaded.end())
        return found->second.get();
    const BinaryResource* pResource = AfxFindIconResource(nIDResource);
    if (pResource == nullptr)
        return nullptr;
    QImage image;
    if (!image.loadFromData(pResource->data.data(), static_cast<int>(pResource->data.size())))
        return nullptr;
    auto pIcon = std::make_unique<HICON__>();
    pIcon->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return loaded.emplace(nIDResource, std::move(pIcon)).first->second.get();
}
