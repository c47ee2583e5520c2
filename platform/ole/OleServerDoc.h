#pragma once
// A document that serves its content to containers through server items:
// the whole document as its embedded item, named parts as linked items.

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
    // How many times UpdateAllItems ran.
    int GetUpdateAllItemsCount() const { return m_nUpdateAllItemsCount; }

    POSITION GetStartPosition() const;
    COleServerItem* GetNextServerItem(POSITION& pos) const;
    void AddItem(COleServerItem* pItem);
    void RemoveItem(COleServerItem* pItem);
    // The document's embedded item, made on first request and kept.
    COleServerItem* GetEmbeddedItem();
    // The item of that name (the empty name: the embedded item), made when needed.
    COleServerItem* GetLinkedItem(LPCSTR lpszItemName);

    // Shows the document's window for a container (open editing), or hides it.
    void ShowDocument(BOOL bShow);
    BOOL IsVisibleToUser() const;
    // A document made for a container stays hidden until it is shown.
    void KeepOutOfSight();
    // A document opened only to serve a link closes when no container holds it.
    BOOL m_bOpenedForLink = FALSE;
    // Set once a container holds one of the document's items.
    BOOL m_bServing = FALSE;

    // The server's own clearing: items that belong to the document are released.
    void DeleteContents() override;
    // The containers hear that the document goes, then it goes.
    void OnCloseDocument() override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE) override;
    // An embedded document is saved into its container without a question.
    BOOL SaveModified() override;

protected:
    virtual COleServerItem* OnGetEmbeddedItem() = 0;
    // The framework's lookup: an existing item of exactly that name, else nullptr.
    virtual COleServerItem* OnGetLinkedItem(LPCSTR lpszItemName);

    // "Update <container>": the containers save the embedded document now.
    void OnFileUpdate();
    // "Save Copy As...": the text to a file; the document stays the container's.
    void OnFileSaveCopyAs();
    DECLARE_MESSAGE_MAP()

    std::vector<COleServerItem*> m_itemList;
    COleServerItem* m_pEmbeddedItem = nullptr;
    int m_nUpdateAllItemsCount = 0;

private:
    friend class COleServerItem;
};
