// The print layout of the edit view: the page setup margins on the
// printer's paper, the time stamps of a job, and each page's header and
// footer bands around the text.

#include "docview/PadView.h"
#include "printing/PageSetupDlg.h"

#include "platform/framework/Document.h"
#include "platform/framework/PrintInfo.h"
#include "platform/gdi/DC.h"
#include "platform/system/DosPath.h"
#include "platform/system/MulDiv.h"

#include <sys/stat.h>

namespace {

// The file's last change when the time source is File Time and the file can
// be asked; the current time otherwise.
CTime JobTime(INT16 nTimeSource, BOOL bHasDot, const CTime& timeNow, BOOL bHaveStatus,
              const struct stat& status) {
    if (CPageSetupDlg::IsFileTime(nTimeSource) && bHasDot && bHaveStatus)
        return CTime(status.st_mtime);
    return timeNow;
}

// One line of header or footer in its own font, when it has one.
void DrawBandText(CDC* pDC, CFont& font, int x, int y, const CString& strText) {
    CFont* pOldFont = font.GetSafeHandle() != nullptr ? pDC->SelectObject(&font) : nullptr;
    pDC->TextOut(x, y, strText);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

} // namespace

void CPadView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CEditView::OnBeginPrinting(pDC, pInfo);
    CalcPrintMargins(pDC);

    const CString strPathName = GetDocument() != nullptr ? GetDocument()->GetPathName() : CString();
    const BOOL bHasDot = strPathName.Find('.') >= 0;
    const CTime timeNow = CTime::GetCurrentTime();
    struct stat status {};
    const BOOL bHaveStatus =
        !strPathName.IsEmpty() && ::stat(ResolveDosPath(strPathName).c_str(), &status) == 0;
    m_timeHeader = JobTime(g_dlgPageSetup.m_nHeaderTime, bHasDot, timeNow, bHaveStatus, status);
    m_timeFooter = JobTime(g_dlgPageSetup.m_nFooterTime, bHasDot, timeNow, bHaveStatus, status);
    if (!pInfo->m_bPreview)
        return;

    // The preview lays out the whole document to know the page count and
    // opens on the page that holds the caret.
    BeginWaitCursor();
    pInfo->m_nCurPage = 0xFFFF;
    OnPrepareDC(pDC, pInfo);
    int nSelStart = 0, nSelEnd = 0;
    GetEditCtrl().GetSel(nSelStart, nSelEnd);
    const UINT nCaret = static_cast<UINT>(nSelStart);
    UINT i = 1;
    while (i < m_aPageStart.size() && m_aPageStart[i] <= nCaret)
        ++i;
    pInfo->m_nCurPage = i;
    pInfo->SetMaxPage(static_cast<UINT>(m_aPageStart.size()));
    EndWaitCursor();
}

// A device that cannot tell its offset or paper counts from its printable
// area.
void CPadView::CalcPrintMargins(CDC* pDC) {
    const int nHorzRes = pDC->GetDeviceCaps(HORZRES);
    const int nVertRes = pDC->GetDeviceCaps(VERTRES);
    POINT ptOffset{0, 0};
    POINT ptPage{static_cast<INT16>(nHorzRes), static_cast<INT16>(nVertRes)};
    if (pDC->Escape(GETPRINTINGOFFSET, 0, nullptr, &ptOffset) <= 0 ||
        pDC->Escape(GETPHYSPAGESIZE, 0, nullptr, &ptPage) <= 0) {
        ptOffset = {0, 0};
        ptPage = {static_cast<INT16>(nHorzRes), static_cast<INT16>(nVertRes)};
    }
    const int nRightBorder = ptPage.x - ptOffset.x - nHorzRes;
    const int nBottomBorder = ptPage.y - ptOffset.y - nVertRes;
    const int nDpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);

    POINT aMargins[2] = {
        {static_cast<INT16>(MulDiv(g_dlgPageSetup.m_nLeftMargin, nDpiX, 2540) - ptOffset.x),
         static_cast<INT16>(MulDiv(g_dlgPageSetup.m_nTopMargin, nDpiY, 2540) - ptOffset.y)},
        {static_cast<INT16>(MulDiv(g_dlgPageSetup.m_nRightMargin, nDpiX, 2540) - nRightBorder),
         static_cast<INT16>(MulDiv(g_dlgPageSetup.m_nBottomMargin, nDpiY, 2540) - nBottomBorder)},
    };
    pDC->DPtoLP(aMargins, 2);
    m_rectMargins = {aMargins[0].x, aMargins[0].y, aMargins[1].x, aMargins[1].y};
}

// The bands are measured in the context's font whatever the header and
// footer fonts are, so a page reads: margin, header, a quarter line, rule,
// a quarter line, text, and the same mirrored for the footer.
void CPadView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CString strFileName = GetDocument() != nullptr ? GetDocument()->GetPathName() : CString();
    if (strFileName.IsEmpty() && GetDocument() != nullptr)
        strFileName = GetDocument()->GetTitle();
    const CString strHeader =
        g_dlgPageSetup.FormatHeader(m_timeHeader, strFileName, pInfo->m_nCurPage);
    const CString strFooter =
        g_dlgPageSetup.FormatFooter(m_timeFooter, strFileName, pInfo->m_nCurPage);

    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight;

    CRect r = pInfo->m_rectDraw;
    r.left += m_rectMargins.left;
    r.top += m_rectMargins.top;
    r.right -= m_rectMargins.right;
    r.bottom -= m_rectMargins.bottom;

    if (!strHeader.IsEmpty()) {
        DrawBandText(pDC, g_dlgPageSetup.m_fontHeader, r.left, r.top, strHeader);
        r.top += h + h / 4;
        pDC->MoveTo(r.left, r.top);
        pDC->LineTo(r.right, r.top);
        r.top += h / 4;
    }
    pInfo->m_rectDraw = r;
    if (!strFooter.IsEmpty())
        pInfo->m_rectDraw.bottom -= h + 2 * (h / 4);

    CEditView::OnPrint(pDC, pInfo);

    if (!strFooter.IsEmpty()) {
        int y = r.bottom - h;
        DrawBandText(pDC, g_dlgPageSetup.m_fontFooter, r.left, y, strFooter);
        y -= h / 4;
        pDC->MoveTo(r.left, y);
        pDC->LineTo(r.right, y);
    }
}
