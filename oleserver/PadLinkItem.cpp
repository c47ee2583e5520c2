#include "oleserver/PadLinkItem.h"

#include "docview/PadDoc.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CPadLinkItem, CEmbeddedItem)

// The name carries the bounds as signed 16-bit numbers, so an index above
// 32767 is written negative and read back to the same 16 bits.
CPadLinkItem::CPadLinkItem(CPadDoc* pContainerDoc, UINT nStartChar, UINT nEndChar)
    : CEmbeddedItem(pContainerDoc) {
    m_nStartChar = nStartChar;
    m_nEndChar = nEndChar;
    char szItemName[32];
    std::snprintf(szItemName, sizeof szItemName, "%d %d", static_cast<INT16>(nStartChar),
                  static_cast<INT16>(nEndChar));
    SetItemName(szItemName);
}

// A number that cannot be read keeps its default (the start 0, the end 0xFFFF).
CPadLinkItem::CPadLinkItem(CPadDoc* pContainerDoc, LPCSTR lpszItemName)
    : CEmbeddedItem(pContainerDoc) {
    SetItemName(lpszItemName);
    int nStart = m_nStartChar, nEnd = m_nEndChar;
    std::sscanf(lpszItemName, "%d %d", &nStart, &nEnd);
    m_nStartChar = static_cast<UINT>(nStart);
    m_nEndChar = static_cast<UINT>(nEnd);
}

void CPadLinkItem::OnShow() {
    GetDocument()->SelectRange(m_nStartChar, m_nEndChar);
    CEmbeddedItem::OnShow();
}
