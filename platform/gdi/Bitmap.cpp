/*
 * Creates bitmap objects from embedded BMP data or as blank images. Both ways build a QImage, put
 * it in a new GDI handle and attach that to the object, which must be empty beforehand.
 */
#include "platform/gdi/Bitmap.h"

#include "platform/gdi/BinaryResources.h"
#include "platform/gdi/GdiHandle.h"
#include "platform/gdi/StockObjects.h"

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    if (m_hObject != nullptr)
        return FALSE;
    const BinaryResource* pResource = AfxFindBitmapResource(nIDResource);
    if (pResource == nullptr)
        return FALSE;
    QImage image;
    // Data that does not decode as a BMP fails here, before a handle is made, so there is nothing
    // to undo.
    if (!image.loadFromData(pResource->data.data(), static_cast<int>(pResource->data.size()),
                            "BMP"))
        return FALSE;
    HBITMAP hBitmap = AfxNewGdiHandle(HGDIOBJ__::Kind::Bitmap);
    // Converting to RGB32 gives loaded bitmaps the same pixel format as created ones, whatever
    // depth the file has.
    hBitmap->pImage = std::make_shared<QImage>(image.convertToFormat(QImage::Format_RGB32));
    return Attach(hBitmap);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* /*pDC*/, int nWidth, int nHeight) {
    // Every device here draws in full colour, so a compatible bitmap is
    // always a colour bitmap.
    if (m_hObject != nullptr || nWidth <= 0 || nHeight <= 0)
        return FALSE;
    auto pImage = std::make_shared<QImage>(nWidth, nHeight, QImage::Format_RGB32);
    if (pImage->isNull())
        return FALSE;
    // A new QImage has undefined pixels until it is filled.
    pImage->fill(Qt::black);
    HBITMAP hBitmap = AfxNewGdiHandle(HGDIOBJ__::Kind::Bitmap);
    hBitmap->pImage = std::move(pImage);
    return Attach(hBitmap);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
    return GetObject(sizeof(BITMAP), pBitMap);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) {
    // The kind is checked before the cast, so a live pen or font handle gives null too.
    if (!AfxIsLiveGdiHandle(hBitmap) || hBitmap->kind != HGDIOBJ__::Kind::Bitmap)
        return nullptr;
    return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}
