#include "platform/ole/OleServerDoc.h"

#include "platform/ole/OleServerItem.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(COleServerDoc, CDocument)

namespace {
POSITION MakePosition(size_t nIndex) {
    return reinterpret_cast<POSITION>(nIndex + 1);
}
size_t IndexOf(POSITION pos) {
    return reinterpret_cast<size_t>(pos) - 1;
}
} // namespace

COleServerDoc::COleServerDoc() = default;

COleServerDoc::~COleServerDoc() {
    for (COleServerItem* pItem : std::vector<COleServerItem*>(m_itemList)) {
        pItem->m_pDocument = nullptr;
        if (pItem->m_bAutoDelete)
            delete pItem;
    }
}

void COleServerDoc::UpdateAllItems(CCmdTarget* pSender, LPARAM lHint, CObject* pHint,
                                   DVASPECT nDrawAspect) {
    ++m_nUpdateAllItemsCount;
    for (COleServerItem* pItem : std::vector<COleServerItem*>(m_itemList))
        if (pItem != pSender)
            pItem->OnUpdate(static_cast<COleServerItem*>(nullptr), lHint, pHint, nDrawAspect);
}

POSITION COleServerDoc::GetStartPosition() const {
    return m_itemList.empty() ? nullptr : MakePosition(0);
}

COleServerItem* COleServerDoc::GetNextServerItem(POSITION& pos) const {
    if (!pos)
        return nullptr;
    size_t nIndex = IndexOf(pos);
    if (nIndex >= m_itemList.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = nIndex + 1 < m_itemList.size() ? MakePosition(nIndex + 1) : nullptr;
    return m_itemList[nIndex];
}

void COleServerDoc::AddItem(COleServerItem* pItem) {
    m_itemList.push_back(pItem);
}

void COleServerDoc::RemoveItem(COleServerItem* pItem) {
    std::erase(m_itemList, pItem);
    if (m_pEmbeddedItem == pItem)
        m_pEmbeddedItem = nullptr;
}

COleServerItem* COleServerDoc::GetEmbeddedItem() {
    if (!m_pEmbeddedItem)
        m_pEmbeddedItem = OnGetEmbeddedItem();
    return m_pEmbeddedItem;
}

COleServerItem* COleServerDoc::OnGetLinkedItem(LPCSTR) {
    return nullptr;
}

// Items the document made for itself go with its contents.
void COleServerDoc::DeleteContents() {
    CDocument::DeleteContents();
    for (COleServerItem* pItem : std::vector<COleServerItem*>(m_itemList))
        if (pItem->m_bAutoDelete && pItem != m_pEmbeddedItem)
            delete pItem;
}
