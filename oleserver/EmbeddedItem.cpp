#include "oleserver/EmbeddedItem.h"

#include "docview/PadDoc.h"
#include "docview/PadView.h"

#include "platform/framework/Archive.h"
#include "platform/framework/Exception.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CEmbeddedItem, COleServerItem)

CEmbeddedItem::CEmbeddedItem(CPadDoc* pContainerDoc) : COleServerItem(pContainerDoc, TRUE) {
    m_nStartChar = 0;
    m_nEndChar = 0xFFFF;
    FORMATETC formatEtc;
    formatEtc.tymed = TYMED_HGLOBAL | TYMED_ISTREAM;
    GetDataSource()->DelayRenderFileData(CF_TEXT, &formatEtc);
}

CPadDoc* CEmbeddedItem::GetDocument() const {
    return static_cast<CPadDoc*>(COleServerItem::GetDocument());
}

CPadView* CEmbeddedItem::GetView() const {
    CPadDoc* pDoc = GetDocument();
    POSITION pos = pDoc->GetFirstViewPosition();
    return static_cast<CPadView*>(pDoc->GetNextView(pos));
}

void CEmbeddedItem::GetClippedRange(UINT& nStart, UINT& nEnd) const {
    const UINT nLength = GetView()->GetBufferLength();
    nStart = std::min(m_nStartChar, nLength);
    nEnd = std::min(m_nEndChar, nLength);
}

void CEmbeddedItem::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        GetDocument()->Serialize(ar);
        return;
    }
    ar.Flush();
    WriteRange(ar.GetFile());
}

BOOL CEmbeddedItem::OnDraw(CDC* pDC, SIZEL& rSize) {
    // 1. The view's formatting rectangle, one unit larger all round, and its client area.
    CPadView* pView = GetView();
    RECT rectFormat, rectClient;
    pView->GetEditCtrl().GetRect(&rectFormat);
    rectFormat = {INT16(rectFormat.left - 1), INT16(rectFormat.top - 1),
                  INT16(rectFormat.right + 1), INT16(rectFormat.bottom + 1)};
    pView->GetClientRect(&rectClient);

    // 2. The margins.
    const int nLeft = rectFormat.left - rectClient.left;
    const int nTop = rectFormat.top - rectClient.top + 1;
    const int nRight = rectClient.right - rectFormat.right;
    const int nBottom = rectFormat.top - rectClient.top;

    // 3. and 4. The view's font and its line height.
    CFont* pFont = pView->GetEditCtrl().GetFont();
    CFont* pOldFont = pFont != nullptr ? pDC->SelectObject(pFont) : nullptr;
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);

    // 5. The extent in the context's units; never set, the view's text width.
    SIZEL size = m_sizeExtent;
    pDC->HIMETRICtoLP(&size);
    RECT rect = {0, 0, INT16(size.cx), INT16(size.cy)};
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        rect.right = INT16((rectFormat.right - rectFormat.left) + nLeft + nRight);

    // 6. Inside the margins, with no height limit.
    rect.left = INT16(rect.left + nLeft);
    rect.top = INT16(rect.top + nTop);
    rect.right = INT16(rect.right - nRight);
    rect.bottom = 32767;

    // 7. Measure by laying the range out where nothing shows.
    UINT nStart, nEnd;
    GetClippedRange(nStart, nEnd);
    pDC->SetBkMode(TRANSPARENT);
    const int nSavedDC = pDC->SaveDC();
    pDC->IntersectClipRect(0, 0, 0, 0);
    pView->PrintInsideRect(pDC, rect, nStart, nEnd);
    if (nStart >= nEnd)
        rect.bottom = INT16(rect.top + tm.tmHeight);
    pDC->RestoreDC(nSavedDC);

    // 8. The picture's frame.
    pDC->SetWindowOrg(0, 0);
    pDC->SetWindowExt(rect.right - rect.left + nLeft + nRight,
                      rect.bottom - rect.top + nTop + nBottom);

    // 9. Lay it out again, visibly; an empty range stays one empty line.
    pView->PrintInsideRect(pDC, rect, nStart, nEnd);
    if (nStart >= nEnd)
        rect.bottom = INT16(rect.top + tm.tmHeight);

    // 10. The margins around it; a horizontal scroll bar adds a unit.
    rect = {INT16(rect.left - nLeft), INT16(rect.top - nTop), INT16(rect.right + nRight),
            INT16(rect.bottom + nBottom)};
    if (pView->GetStyle() & WS_HSCROLL)
        rect.bottom = INT16(rect.bottom + 1);

    // 11. The old font back.
    if (pFont != nullptr)
        pDC->SelectObject(pOldFont);

    // 12. The size in HIMETRIC.
    rSize = {rect.right - rect.left, rect.bottom - rect.top};
    pDC->LPtoHIMETRIC(&rSize);
    return TRUE;
}

// The same size as the picture: drawn on the screen where nothing shows.
BOOL CEmbeddedItem::OnGetExtent(DVASPECT dwDrawAspect, SIZEL& rSize) {
    if (dwDrawAspect != DVASPECT_CONTENT)
        return COleServerItem::OnGetExtent(dwDrawAspect, rSize);
    CDC dc;
    dc.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc.IntersectClipRect(0, 0, 0, 0);
    return OnDraw(&dc, rSize);
}

BOOL CEmbeddedItem::OnRenderFileData(LPFORMATETC lpFormatEtc, CFile* pFile) {
    if (lpFormatEtc->cfFormat != CF_TEXT)
        return COleServerItem::OnRenderFileData(lpFormatEtc, pFile);
    WriteRange(pFile);
    try {
        const char chZero = '\0';
        pFile->Write(&chZero, 1);
    } catch (CFileException* e) {
        delete e;
        return FALSE;
    }
    return TRUE;
}

void CEmbeddedItem::WriteRange(CFile* pFile) {
    UINT nStart, nEnd;
    GetClippedRange(nStart, nEnd);
    CPadView* pView = GetView();
    try {
        LPCSTR lpszText = pView->LockBuffer();
        pFile->Write(lpszText + nStart, nEnd - nStart);
    } catch (CFileException* e) {
        delete e;
    } catch (CException* e) {
        e->Delete();
    }
    pView->UnlockBuffer();
}
