#pragma once
// The server item of a range of a document: named "%d %d" after its range,
// it is behind a link to part of a file and behind Copy of part of the text.

#include "oleserver/EmbeddedItem.h"

class CPadLinkItem : public CEmbeddedItem {
    DECLARE_DYNAMIC(CPadLinkItem)
public:
    CPadLinkItem(CPadDoc* pContainerDoc, UINT nStartChar, UINT nEndChar);
    CPadLinkItem(CPadDoc* pContainerDoc, LPCSTR lpszItemName);

    void OnShow() override;
};
