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

protected:
    COleServerItem* OnGetEmbeddedItem() override;

    CPadView* GetFirstPadView() const;

    void OnFileDelete();
    void OnUpdateNow();

    DECLARE_MESSAGE_MAP()
};
