/*
 * Supplies the default behaviour of a server item and ties its lifetime to its document.
 * Construction adds the item to the document's list; destruction takes it out of the object server
 * and then out of that list. Verbs funnel through OnShow, OnOpen and OnHide into the document's
 * ShowDocument, while OnUpdate passes content changes to the object server.
 */
#include "platform/ole/OleServerItem.h"

#include "platform/ole/ObjectServer.h"
#include "platform/ole/OleServerDoc.h"

IMPLEMENT_DYNAMIC(COleServerItem, CCmdTarget)

COleServerItem::COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete)
    : m_bAutoDelete(bAutoDelete), m_pDocument(pServerDoc) {
    if (m_pDocument)
        m_pDocument->AddItem(this);
}

COleServerItem::~COleServerItem() {
    CObjectServer::Get().ForgetItem(this);
    if (m_pDocument)
        m_pDocument->RemoveItem(this);
}

BOOL COleServerItem::IsLinkedItem() const {
    // An item without a document counts as linked, and so does any item the document has not
    // recorded as its embedded one.
    return m_pDocument == nullptr || m_pDocument->m_pEmbeddedItem != this;
}

BOOL COleServerItem::OnGetExtent(DVASPECT, SIZEL& rSize) {
    rSize = {};
    return FALSE;
}

BOOL COleServerItem::OnSetExtent(DVASPECT nDrawAspect, const SIZEL& size) {
    if (nDrawAspect != DVASPECT_CONTENT)
        return FALSE;
    m_sizeExtent = size;
    return TRUE;
}

BOOL COleServerItem::OnRenderFileData(LPFORMATETC, CFile*) {
    return FALSE;
}

// The registered verbs are 0 (Edit, the primary verb) and 1 (Open).
void COleServerItem::OnDoVerb(LONG iVerb) {
    switch (iVerb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
        OnShow();
        break;
    case OLEIVERB_OPEN:
    case 1:
        OnOpen();
        break;
    case OLEIVERB_HIDE:
        OnHide();
        break;
    // An unknown verb, say 7, shows the object instead of failing.
    default:
        OnShow();
        break;
    }
}

// Without in-place activation, showing an object is opening it in its own window.
void COleServerItem::OnShow() {
    OnOpen();
}

void COleServerItem::OnOpen() {
    if (m_pDocument)
        m_pDocument->ShowDocument(TRUE);
}

void COleServerItem::OnHide() {
    if (m_pDocument)
        m_pDocument->ShowDocument(FALSE);
}

void COleServerItem::OnUpdate(COleServerItem*, LPARAM, CObject*, DVASPECT nDrawAspect) {
    // Changes to other aspects, such as the icon, are dropped here.
    if (nDrawAspect == DVASPECT_CONTENT)
        CObjectServer::Get().NotifyDataChanged(this);
}

void COleServerItem::Serialize(CArchive&) {}
