#pragma once
// The state of one print job or print preview: its print dialog (with the
// printer's context once one is made), the page range, the page being
// printed and the area to print it in.

#include "platform/framework/PrintDialog.h"
#include "platform/framework/Rect.h"
#include "platform/system/CString.h"

#include <memory>

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }

    // The job's print dialog; it owns the printer's context.
    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bPreview = FALSE;
    // Printing without the print dialog, on the current printer.
    BOOL m_bDirect = FALSE;
    // Cleared by OnPrepareDC when the text ends before the current page.
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    // Pages side by side in print preview: 1 or 2.
    UINT m_nNumPreviewPages = 1;
    // The preview's page line: "Page %u\nPages %u-%u\n".
    CString m_strPageDesc;
    // The area to print the current page in, in logical units.
    CRect m_rectDraw;
};
