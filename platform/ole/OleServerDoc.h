#pragma once
// A document that serves its content to containers through server items.

#include "platform/framework/Document.h"
#include "platform/ole/OleTypes.h"

#include <vector>

class COleServerItem;

class COleServerDoc : public CDocument {
    DECLARE_DYNAMIC(COleServerDoc)
public:
    COleServerDoc();
    ~COleServerDoc() override;

    BOOL IsEmbedded() const { return m_bEmbedded; }
    // Tells every item (except the sender) that the content changed.
    void UpdateAllItems(CCmdTarget* pSender, LPARAM lHint = 0, CObject* pHint = nullptr,
                        DVASPECT nDrawAspect = DVASPECT_CONTENT);
    // How many times UpdateAllItems ran (containers come later; this makes the notices observable).
    int GetUpdateAllItemsCount() const { return m_nUpdateAllItemsCount; }

    POSITION GetStartPosition() const;
    COleServerItem* GetNextServerItem(POSITION& pos) const;
    void AddItem(COleServerItem* pItem);
    void RemoveItem(COleServerItem* pItem);
    COleServerItem* GetEmbeddedItem();

    // The server's own clearing: items that belong to the document are released.
    void DeleteContents() override;

protected:
    virtual COleServerItem* OnGetEmbeddedItem() = 0;
    virtual COleServerItem* OnGetLinkedItem(LPCSTR lpszItemName);

    std::vector<COleServerItem*> m_itemList;
    COleServerItem* m_pEmbeddedItem = nullptr;
    int m_nUpdateAllItemsCount = 0;
};
