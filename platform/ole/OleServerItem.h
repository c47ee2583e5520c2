#pragma once
// A server item: what a container holds of a server document (all of it, or
// a part named by a link).

#include "platform/framework/CmdTarget.h"
#include "platform/ole/OleTypes.h"

class COleServerDoc;

class COleServerItem : public CCmdTarget {
    DECLARE_DYNAMIC(COleServerItem)
public:
    // The item joins the document's item list; bAutoDelete items go with the document.
    COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete);
    ~COleServerItem() override;

    COleServerDoc* GetDocument() const { return m_pDocument; }
    // The content changed: the containers showing the item redraw it.
    virtual void OnUpdate(COleServerItem* pSender, LPARAM lHint, CObject* pHint,
                          DVASPECT nDrawAspect);
    // How many change notices the item has passed on.
    int GetUpdateCount() const { return m_nUpdateCount; }

    BOOL m_bAutoDelete;

private:
    friend class COleServerDoc;
    COleServerDoc* m_pDocument;
    int m_nUpdateCount = 0;
};
