/*
 * Ties a document to the items that containers embed or link to, and passes its events on to them
 * through CObjectServer. Saving, renaming, showing, hiding and closing send a notice for each item
 * in the list. The embedded item is obtained on demand and remembered, while linked items are
 * found by name. An embedded document with changes is saved by asking its containers to store it,
 * without a prompt. Loops that can delete items walk a copy of the list.
 */
#include "platform/ole/OleServerDoc.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"
#include "platform/ole/HiddenFrame.h"
#include "platform/ole/ObjectServer.h"
#include "platform/ole/OleServerItem.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(COleServerDoc, CDocument)

BEGIN_MESSAGE_MAP(COleServerDoc, CDocument)
ON_COMMAND(ID_FILE_UPDATE, OnFileUpdate)
ON_COMMAND(ID_FILE_SAVE_COPY_AS, OnFileSaveCopyAs)
END_MESSAGE_MAP()

namespace {
POSITION MakePosition(size_t nIndex) {
    // The index is shifted by one because a null POSITION means the end: index 0 becomes 1, and
    // IndexOf turns it back.
    return reinterpret_cast<POSITION>(nIndex + 1);
}
size_t IndexOf(POSITION pos) {
    return reinterpret_cast<size_t>(pos) - 1;
}
} // namespace

COleServerDoc::COleServerDoc() = default;

COleServerDoc::~COleServerDoc() {
    // The back pointer is cleared first, so neither an item's destructor nor an item that outlives
    // the document reaches into it.
    for (COleServerItem* pItem : std::vector<COleServerItem*>(m_itemList)) {
        pItem->m_pDocument = nullptr;
        if (pItem->m_bAutoDelete)
            delete pItem;
    }
}

void COleServerDoc::UpdateAllItems(CCmdTarget* pSender, LPARAM lHint, CObject* pHint,
                                   DVASPECT nDrawAspect) {
    ++m_nUpdateAllItemsCount;
    // The sender is skipped, as it already knows of its change; a null sender updates every item.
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
    // The list may have shrunk since the position was given; the walk then ends instead of reading
    // past the end.
    if (nIndex >= m_itemList.size()) {
        pos = nullptr;
        return nullptr;
    }
    // With two items, position 1 gives the first item and moves to 2; that gives the second and
    // becomes null.
    pos = nIndex + 1 < m_itemList.size() ? MakePosition(nIndex + 1) : nullptr;
    return m_itemList[nIndex];
}

void COleServerDoc::AddItem(COleServerItem* pItem) {
    m_itemList.push_back(pItem);
}

void COleServerDoc::RemoveItem(COleServerItem* pItem) {
    std::erase(m_itemList, pItem);
    // Forgetting the item here makes the next GetEmbeddedItem ask for one again instead of
    // returning a dead pointer.
    if (m_pEmbeddedItem == pItem)
        m_pEmbeddedItem = nullptr;
}

COleServerItem* COleServerDoc::GetEmbeddedItem() {
    if (!m_pEmbeddedItem)
        m_pEmbeddedItem = OnGetEmbeddedItem();
    return m_pEmbeddedItem;
}

COleServerItem* COleServerDoc::GetLinkedItem(LPCSTR lpszItemName) {
    // An empty name stands for the whole document, which is the embedded item.
    if (lpszItemName == nullptr || *lpszItemName == '\0')
        return GetEmbeddedItem();
    return OnGetLinkedItem(lpszItemName);
}

// Names are compared exactly, case and all; the embedded item has none.
COleServerItem* COleServerDoc::OnGetLinkedItem(LPCSTR lpszItemName) {
    for (COleServerItem* pItem : m_itemList)
        if (pItem != m_pEmbeddedItem && pItem->GetItemName() == lpszItemName)
            return pItem;
    return nullptr;
}

// Items the document made for itself go with its contents.
void COleServerDoc::DeleteContents() {
    CDocument::DeleteContents();
    // The embedded item stays even if it is marked for automatic deletion, so m_pEmbeddedItem
    // remains valid when the contents are replaced.
    for (COleServerItem* pItem : std::vector<COleServerItem*>(m_itemList))
        if (pItem->m_bAutoDelete && pItem != m_pEmbeddedItem)
            delete pItem;
}

void COleServerDoc::KeepOutOfSight() {
    POSITION pos = GetFirstViewPosition();
    CView* pView = pos ? GetNextView(pos) : nullptr;
    AfxKeepFrameHidden(pView ? pView->GetParentFrame() : nullptr, true);
}

BOOL COleServerDoc::IsVisibleToUser() const {
    POSITION pos = GetFirstViewPosition();
    CView* pView = pos ? GetNextView(pos) : nullptr;
    CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    return pFrame != nullptr && pFrame->IsWindowVisible();
}

void COleServerDoc::ShowDocument(BOOL bShow) {
    POSITION pos = GetFirstViewPosition();
    CView* pView = pos ? GetNextView(pos) : nullptr;
    CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    // Without a frame nothing is shown or hidden, so the containers get no notice either.
    if (pFrame == nullptr)
        return;
    AfxKeepFrameHidden(pFrame, !bShow);
    if (bShow) {
        // The main window may still be hidden, and a frame inside it would then stay invisible.
        if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd && !pMainWnd->IsWindowVisible())
            pMainWnd->ShowWindow(SW_SHOW);
        pFrame->ActivateFrame();
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->BringWindowToTop();
    } else {
        pFrame->ShowWindow(SW_HIDE);
    }
    for (COleServerItem* pItem : m_itemList)
        CObjectServer::Get().NotifyShowWindow(pItem, bShow);
}

void COleServerDoc::OnCloseDocument() {
    // The notices go out first, while the items still exist. The base call comes last because it
    // can delete this document; no member may be touched after it.
    for (COleServerItem* pItem : std::vector<COleServerItem*>(m_itemList))
        CObjectServer::Get().NotifyClosed(pItem);
    CObjectServer::Get().ScheduleSweep();
    CDocument::OnCloseDocument();
}

BOOL COleServerDoc::OnSaveDocument(LPCSTR lpszPathName) {
    if (!CDocument::OnSaveDocument(lpszPathName))
        return FALSE;
    for (COleServerItem* pItem : m_itemList)
        CObjectServer::Get().NotifySaved(pItem);
    return TRUE;
}

void COleServerDoc::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    // The old path is copied before the base class replaces it. Going from no path to a first one
    // is not a rename and sends nothing; going from one path to another does.
    const CString strOld = m_strPathName;
    CDocument::SetPathName(lpszPathName, bAddToMRU);
    if (!strOld.IsEmpty() && strOld != m_strPathName)
        for (COleServerItem* pItem : m_itemList)
            CObjectServer::Get().NotifyRenamed(pItem, m_strPathName);
}

BOOL COleServerDoc::SaveModified() {
    // Closing an embedded document with changes updates the containers without asking the user,
    // and TRUE lets the close go on.
    if (!IsEmbedded() || !IsModified())
        return CDocument::SaveModified();
    OnFileUpdate();
    return TRUE;
}

void COleServerDoc::OnFileUpdate() {
    if (m_pEmbeddedItem != nullptr) {
        // RequestSave waits for the client sites, so the saved notice follows their saving.
        CObjectServer::Get().RequestSave(m_pEmbeddedItem);
        CObjectServer::Get().NotifySaved(m_pEmbeddedItem);
    }
    SetModifiedFlag(FALSE);
}

void COleServerDoc::OnFileSaveCopyAs() {
    // A null path makes DoSave ask for a file name, and FALSE keeps the document's own path as it
    // was.
    DoSave(nullptr, FALSE);
}
