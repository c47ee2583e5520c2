#include "platform/ole/OleServerItem.h"

#include "platform/ole/OleServerDoc.h"

IMPLEMENT_DYNAMIC(COleServerItem, CCmdTarget)

COleServerItem::COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete)
    : m_bAutoDelete(bAutoDelete), m_pDocument(pServerDoc) {
    if (m_pDocument)
        m_pDocument->AddItem(this);
}

COleServerItem::~COleServerItem() {
    if (m_pDocument)
        m_pDocument->RemoveItem(this);
}

// No container is connected yet, so the notice reaches nobody; it is counted
// so that the moments of change stay observable.
void COleServerItem::OnUpdate(COleServerItem*, LPARAM, CObject*, DVASPECT) {
    ++m_nUpdateCount;
}
