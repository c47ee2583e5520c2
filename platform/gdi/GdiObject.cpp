/*
 * Keeps a registry of live handles and ties each handle to at most one owning object. Creation
 * enters a handle in the registry and deletion removes it, so a stale handle can be recognised by
 * its address without being read. An owner and its handle point at each other, and Attach, Detach
 * and DeleteObject keep both sides in step. A handle without an owner, such as a stock object, is
 * reached through a wrapper that it holds itself.
 */
#include "platform/gdi/GdiObject.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiHandle.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/StockObjects.h"

#include <cstring>
#include <unordered_set>

namespace {

// The set is built on first use, so handles can be made while other static objects are still being
// constructed.
std::unordered_set<HGDIOBJ>& LiveHandles() {
    static std::unordered_set<HGDIOBJ> handles;
    return handles;
}

std::unique_ptr<CGdiObject> MakeWrapper(HGDIOBJ__::Kind kind) {
    switch (kind) {
    case HGDIOBJ__::Kind::Font:
        return std::make_unique<CFont>();
    case HGDIOBJ__::Kind::Pen:
        return std::make_unique<CPen>();
    case HGDIOBJ__::Kind::Brush:
        return std::make_unique<CBrush>();
    case HGDIOBJ__::Kind::Bitmap:
        return std::make_unique<CBitmap>();
    }
    return nullptr;
}

// A null buffer asks for the size needed. A buffer that is too small gets nothing rather than part
// of a record, and a larger one is filled only up to the record's size.
template <typename T> int CopyRecord(const T& record, int nCount, void* lpObject) {
    if (lpObject == nullptr)
        return sizeof(T);
    if (nCount < static_cast<int>(sizeof(T)))
        return 0;
    std::memcpy(lpObject, &record, sizeof(T));
    return sizeof(T);
}

} // namespace

HGDIOBJ AfxNewGdiHandle(HGDIOBJ__::Kind kind) {
    auto* hObject = new HGDIOBJ__;
    hObject->kind = kind;
    LiveHandles().insert(hObject);
    return hObject;
}

bool AfxIsLiveGdiHandle(HGDIOBJ hObject) {
    return hObject != nullptr && LiveHandles().contains(hObject);
}

BOOL DeleteObject(HGDIOBJ hObject) {
    // The registry test comes first, since nStockIndex may be read only from a handle that still
    // exists.
    if (!AfxIsLiveGdiHandle(hObject) || hObject->nStockIndex >= 0)
        return FALSE;
    // The handle leaves the registry before it is freed, so a temporary wrapper destroyed along
    // with it finds the handle no longer live and does not delete it again.
    LiveHandles().erase(hObject);
    if (hObject->pOwner != nullptr)
        hObject->pOwner->m_hObject = nullptr;
    delete hObject;
    return TRUE;
}

CGdiObject::~CGdiObject() {
    // Only the owner deletes. A wrapper or a holder of a stock object is not the handle's pOwner
    // and leaves it alone.
    if (m_hObject != nullptr && AfxIsLiveGdiHandle(m_hObject) && m_hObject->pOwner == this)
        DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (m_hObject != nullptr || !AfxIsLiveGdiHandle(hObject))
        return FALSE;
    m_hObject = hObject;
    // A stock handle gets no owner, so several objects can hold the same one at once.
    if (hObject->nStockIndex < 0)
        hObject->pOwner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    if (AfxIsLiveGdiHandle(hObject) && hObject->pOwner == this)
        hObject->pOwner = nullptr;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    // Detaching first clears the links on both sides, so the global DeleteObject has no owner left
    // to update.
    HGDIOBJ hObject = Detach();
    if (hObject->nStockIndex >= 0)
        return TRUE;
    return ::DeleteObject(hObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex) {
    HGDIOBJ hObject = GetStockObject(nIndex);
    return hObject != nullptr && Attach(hObject);
}

int CGdiObject::GetObject(int nCount, void* lpObject) const {
    if (!AfxIsLiveGdiHandle(m_hObject))
        return 0;
    switch (m_hObject->kind) {
    case HGDIOBJ__::Kind::Font:
        return CopyRecord(m_hObject->logFont, nCount, lpObject);
    case HGDIOBJ__::Kind::Pen:
        return CopyRecord(m_hObject->logPen, nCount, lpObject);
    case HGDIOBJ__::Kind::Brush:
        return CopyRecord(m_hObject->logBrush, nCount, lpObject);
    case HGDIOBJ__::Kind::Bitmap:
        return CopyRecord(AfxDescribeBitmap(*m_hObject), nCount, lpObject);
    }
    return 0;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    if (!AfxIsLiveGdiHandle(hObject))
        return nullptr;
    if (hObject->pOwner != nullptr)
        return hObject->pOwner;
    if (hObject->pTempWrapper == nullptr) {
        hObject->pTempWrapper = MakeWrapper(hObject->kind);
        // The handle is set directly instead of through Attach, which would make the wrapper its
        // owner. Later calls return this same wrapper until the handle is deleted or gets an
        // owner.
        hObject->pTempWrapper->m_hObject = hObject;
    }
    return hObject->pTempWrapper.get();
}
