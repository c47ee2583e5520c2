/*
 * Connects the framework's document and the OLE server items to the edit view, which holds the
 * text itself. Loading, saving, clearing and selecting therefore all go through the first view.
 * Linked and embedded items are created on request, and the update command tells them that the
 * content changed.
 */
#include "docview/PadDoc.h"

#include "docview/PadView.h"
#include "oleserver/EmbeddedItem.h"
#include "oleserver/PadLinkItem.h"
#include "resources/ResourceIds.h"

#include "platform/framework/WinApp.h"
#include "platform/system/File.h"

IMPLEMENT_DYNCREATE(CPadDoc, COleServerDoc)

BEGIN_MESSAGE_MAP(CPadDoc, COleServerDoc)
    ON_COMMAND(ID_FILE_DELETE, OnFileDelete)
    ON_COMMAND(ID_VIEW_UPDATENOW, OnUpdateNow)
END_MESSAGE_MAP()

CPadDoc::CPadDoc() = default;

CPadDoc::~CPadDoc() = default;

CPadView* CPadDoc::GetFirstPadView() const {
    POSITION pos = GetFirstViewPosition();
    return pos ? static_cast<CPadView*>(GetNextView(pos)) : nullptr;
}

void CPadDoc::Serialize(CArchive& ar) {
    GetFirstPadView()->SerializeRaw(ar);
}

void CPadDoc::DeleteContents() {
    COleServerDoc::DeleteContents();
    if (CPadView* pView = GetFirstPadView())
        pView->GetEditCtrl().SetWindowText("");
}

// An item of that name that exists already serves again.
COleServerItem* CPadDoc::OnGetLinkedItem(LPCSTR lpszItemName) {
    if (COleServerItem* pItem = COleServerDoc::OnGetLinkedItem(lpszItemName))
        return pItem;
    return new CPadLinkItem(this, lpszItemName);
}

COleServerItem* CPadDoc::OnGetEmbeddedItem() { return new CEmbeddedItem(this); }

void CPadDoc::SelectRange(UINT nStart, UINT nEnd) {
    if (CPadView* pView = GetFirstPadView())
        pView->GetEditCtrl().SetSel(nStart, nEnd, FALSE);
}

// Deletes the file after closing the document without the save prompt; a
// file that cannot be deleted is left without a message.
void CPadDoc::OnFileDelete() {
    CString strPrompt = CString("Delete ") + GetTitle();
    if (AfxMessageBox(strPrompt, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
        return;
    // The path is copied first because closing can destroy the document; from there on only this
    // local copy is used.
    CString strPath = GetPathName();
    OnCloseDocument();
    // A document that was never saved has no path: it is closed and there is nothing to delete.
    if (strPath.IsEmpty())
        return;
    try {
        CFile::Remove(strPath);
    } catch (CFileException* e) {
        // The framework throws exceptions by pointer, so the handler has to free them.
        delete e;
    }
}

// A null sender means that no item is left out of the update.
void CPadDoc::OnUpdateNow() { UpdateAllItems(nullptr, 0, nullptr, DVASPECT_CONTENT); }
