// The edit view's printing: the page list, the font the text prints in,
// and the layout of the text of one page, with word wrap when the view
// wraps and tabs at the view's interval.

#include "platform/framework/EditView.h"

#include "platform/edit/Utf8.h"
#include "platform/framework/PrintInfo.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/system/MulDiv.h"

#include <algorithm>

namespace {

BOOL IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// The bytes of the first character of the text (of a line break, one).
UINT NextCharLength(std::string_view text, TextKind kind) {
    if (text.empty())
        return 0;
    return kind.bUtf8 ? static_cast<UINT>(Utf8CharLength(text, 0)) : 1;
}

// The whole printable area of the context's page, in logical units.
CRect PrintableArea(CDC* pDC) {
    CRect rect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&rect);
    return rect;
}

} // namespace

// A display font other than the system font is made again at the printer's
// resolution, so that the printed text has the size it has on the screen.
void CEditView::OnBeginPrinting(CDC* pDC, CPrintInfo*) {
    m_aPageStart.assign(1, 0);
    m_pMirrorFont.reset();
    if (m_pPrinterFont != nullptr)
        return;
    CFont* pFont = GetEditCtrl().GetFont();
    LOGFONT lf;
    if (pFont == nullptr || !pFont->GetLogFont(&lf))
        return;
    if (CString(lf.lfFaceName).CompareNoCase("system") == 0)
        return;
    CDC dcScreen;
    dcScreen.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    lf.lfHeight = static_cast<INT16>(
        MulDiv(lf.lfHeight, pDC->GetDeviceCaps(LOGPIXELSY), dcScreen.GetDeviceCaps(LOGPIXELSY)));
    lf.lfWidth = static_cast<INT16>(
        MulDiv(lf.lfWidth, pDC->GetDeviceCaps(LOGPIXELSX), dcScreen.GetDeviceCaps(LOGPIXELSX)));
    auto pMirror = std::make_unique<CFont>();
    if (pMirror->CreateFontIndirect(&lf))
        m_pMirrorFont = std::move(pMirror);
}

// A page beyond the list is reached by laying out the pages before it;
// when the text ends first, there is no such page.
void CEditView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    if (pInfo == nullptr)
        return;
    if (pInfo->m_nCurPage > m_aPageStart.size())
        PaginateTo(pDC, pInfo);
    pInfo->m_bContinuePrinting = pInfo->m_nCurPage >= 1 && pInfo->m_nCurPage <= m_aPageStart.size();
}

BOOL CEditView::PaginateTo(CDC* pDC, CPrintInfo* pInfo) {
    const UINT nPageSave = pInfo->m_nCurPage;
    const CRect rectSave = pInfo->m_rectDraw;
    const int nSavedDC = pDC->SaveDC();
    pDC->IntersectClipRect(0, 0, 0, 0);
    while (m_aPageStart.size() < nPageSave) {
        const size_t nPages = m_aPageStart.size();
        pInfo->m_nCurPage = static_cast<UINT>(nPages);
        pInfo->m_rectDraw = PrintableArea(pDC);
        OnPrint(pDC, pInfo);
        if (m_aPageStart.size() == nPages)
            break;
    }
    pDC->RestoreDC(nSavedDC);
    pInfo->m_nCurPage = nPageSave;
    pInfo->m_rectDraw = rectSave;
    return nPageSave <= m_aPageStart.size();
}

void CEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pInfo->m_nCurPage < 1 || pInfo->m_nCurPage > m_aPageStart.size())
        return;
    CFont* pFont = m_pPrinterFont != nullptr ? m_pPrinterFont : m_pMirrorFont.get();
    CFont* pOldFont = pFont != nullptr ? pDC->SelectObject(pFont) : nullptr;
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    RECT rect = pInfo->m_rectDraw;
    const UINT nLength = GetBufferLength();
    const UINT nIndex = PrintInsideRect(pDC, rect, m_aPageStart[pInfo->m_nCurPage - 1], nLength);
    pDC->SetBkMode(nOldBkMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
    if (pInfo->m_nCurPage == m_aPageStart.size() && nIndex < nLength)
        m_aPageStart.push_back(static_cast<WORD>(nIndex));
}

void CEditView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_aPageStart.clear();
    m_pMirrorFont.reset();
}

// The most characters from nStart that fit in nWidth (tabs expanded), cut
// back to the last blank when the line goes on; always at least one. A
// UTF-8 character is never cut.
UINT CEditView::FitLine(CDC* pDC, LPCSTR lpszText, UINT nStart, UINT nLineEnd, int nWidth,
                        int nTabWidth, TextKind kind) const {
    const UINT nAvailable = nLineEnd - nStart;
    const std::string_view line(lpszText + nStart, nAvailable);
    const auto whole = [&](UINT n) {
        while (n > 0 && !IsTextBoundary(line, n, kind))
            --n;
        return n;
    };
    auto fits = [&](UINT nCount) {
        return pDC->GetTabbedTextExtent(lpszText + nStart, static_cast<int>(nCount), 1, &nTabWidth)
                   .cx <= nWidth;
    };
    if (fits(nAvailable))
        return nAvailable;
    // The extent grows with the count, so the longest fitting prefix can be
    // found by halving.
    UINT nLow = 0, nHigh = nAvailable;
    while (nLow + 1 < nHigh) {
        const UINT nMid = (nLow + nHigh) / 2;
        (fits(nMid) ? nLow : nHigh) = nMid;
    }
    nLow = whole(nLow);
    for (UINT n = nLow; n > 0; --n)
        if (IsBlank(lpszText[nStart + n - 1]))
            return n;
    return nLow > 0 ? nLow : NextCharLength(line, kind);
}

UINT CEditView::PrintInsideRect(CDC* pDC, RECT& rectLayout, UINT nIndexStart, UINT nIndexStop) {
    const BOOL bWordWrap = (GetStyle() & ES_AUTOHSCROLL) == 0;
    LPCSTR lpszText = LockBuffer();
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int nLineHeight = tm.tmHeight;
    // A tab at the device's standard positions is eight average widths;
    // the view's interval is in quarters of one.
    const int nStandardTab = pDC->GetTabbedTextExtent("\t", 1, 0, nullptr).cx;
    int nTabWidth = (m_nTabStops * nStandardTab / 8) / 4;
    if (nTabWidth <= 0)
        nTabWidth = 1;
    const int nWidth = rectLayout.right - rectLayout.left;

    int y = rectLayout.top;
    UINT nIndex = nIndexStart;
    BOOL bFirstLine = TRUE;
    // A text line ends at a CR; in an LF file, at an LF. A UTF-8 text
    // prints its characters.
    const TextKind kind = GetEditCtrl().GetTextKind();
    const BOOL bLfBreaks = kind.bLfBreaks;
    const char chLineEnd = bLfBreaks ? '\n' : '\r';
    const BOOL bOldUtf8 = pDC->SetTextUtf8(kind.bUtf8);
    while (nIndex < nIndexStop && (bFirstLine || y + nLineHeight <= rectLayout.bottom)) {
        UINT nLineEnd = nIndex;
        while (nLineEnd < nIndexStop && lpszText[nLineEnd] != chLineEnd)
            ++nLineEnd;
        UINT nCount = nLineEnd - nIndex;
        UINT nDraw = nCount;
        if (nCount > 0 && bWordWrap) {
            nCount = FitLine(pDC, lpszText, nIndex, nLineEnd, nWidth, nTabWidth, kind);
            nDraw = nCount;
            while (nDraw > 0 && nIndex + nCount < nLineEnd && IsBlank(lpszText[nIndex + nDraw - 1]))
                --nDraw;
        } else if (nCount > 0) {
            // The character crossing the right edge is drawn and clipped.
            const UINT nFit = FitLine(pDC, lpszText, nIndex, nLineEnd, nWidth, nTabWidth, kind);
            const std::string_view rest(lpszText + nIndex + nFit, nCount - nFit);
            nDraw = std::min<UINT>(nCount, nFit + NextCharLength(rest, kind));
        }
        if (nDraw > 0) {
            const int nSavedDC = bWordWrap ? 0 : pDC->SaveDC();
            if (!bWordWrap)
                pDC->IntersectClipRect(rectLayout.left, y, rectLayout.right, y + nLineHeight);
            pDC->TabbedTextOut(rectLayout.left, y, lpszText + nIndex, static_cast<int>(nDraw), 1,
                               &nTabWidth, rectLayout.left);
            if (!bWordWrap)
                pDC->RestoreDC(nSavedDC);
        }
        y += nLineHeight;
        nIndex += nCount;
        while (nIndex < nLineEnd && IsBlank(lpszText[nIndex]))
            ++nIndex;
        if (nIndex >= nLineEnd) {
            while (!bLfBreaks && nIndex < nIndexStop && lpszText[nIndex] == '\r')
                ++nIndex;
            if (nIndex < nIndexStop && lpszText[nIndex] == '\n')
                ++nIndex;
        }
        bFirstLine = FALSE;
    }
    pDC->SetTextUtf8(bOldUtf8);
    rectLayout.bottom = static_cast<INT16>(y);
    UnlockBuffer();
    return nIndex;
}
