#pragma once
// A text document: one open file, whose content is the text of its one edit view.

#include "platform/ole/OleServerDoc.h"

class CPadView;

class CPadDoc : public COleServerDoc {
    DECLARE_DYNCREATE(CPadDoc)
public:
    CPadDoc();
    ~CPadDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    // Selects start up to (not including) end in the first view and
    // scrolls the caret into view.
    void SelectRange(UINT nStart, UINT nEnd);

protected:
    COleServerItem* OnGetLinkedItem(LPCSTR lpszItemName) override;
    COleServerItem* OnGetEmbeddedItem() override;

    CPadView* GetFirstPadView() const;

    void OnFileDelete();
    void OnUpdateNow();

    DECLARE_MESSAGE_MAP()
};
