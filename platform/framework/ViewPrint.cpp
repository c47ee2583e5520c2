// The view's printing: preparing a job, the Print command's page loop with
// the printing window, and the default steps a view may override.

#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/PreviewView.h"
#include "platform/framework/PrintInfo.h"
#include "platform/framework/PrintingDialog.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"
#include "platform/gdi/DC.h"

#include <cstdio>

namespace {

// The print dialog's page range, kept inside the job's pages; the loop
// runs from the first page up to, not including, the stop page.
struct PageRange {
    UINT nFirst;
    UINT nStop;
    int nStep;
};

UINT Clamp(UINT nPage, UINT nMin, UINT nMax) {
    if (nPage < nMin)
        nPage = nMin;
    if (nPage > nMax)
        nPage = nMax;
    return nPage;
}

PageRange PagesToPrint(const CPrintInfo& info) {
    const UINT nLast = Clamp(info.GetToPage(), info.GetMinPage(), info.GetMaxPage());
    const UINT nFirst = Clamp(info.GetFromPage(), info.GetMinPage(), info.GetMaxPage());
    const int nStep = nFirst > nLast ? -1 : 1;
    const UINT nStop =
        nLast == 0xFFFF ? 0xFFFF : static_cast<UINT>(static_cast<int>(nLast) + nStep);
    return {nFirst, nStop, nStep};
}

} // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

// A preview or a direct job asks nothing: it takes the current printer and
// shows the print dialog only when there is none, so that the user can
// install or pick one.
BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CWinApp* pApp = AfxGetApp();
    CPrintDialog* pPD = pInfo->m_pPD.get();
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        if (pPD->m_pd.hDC == nullptr) {
            if (!pApp->GetPrinterDeviceDefaults(&pPD->m_pd) && pApp->DoPrintDialog(pPD) != IDOK)
                return FALSE;
            if (pPD->m_pd.hDC == nullptr && pPD->CreatePrinterDC() == nullptr)
                return FALSE;
        }
        pPD->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pPD->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    } else {
        pPD->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pPD->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
        if (pApp->DoPrintDialog(pPD) != IDOK)
            return FALSE;
    }
    if (pPD->m_pd.hDC == nullptr)
        return FALSE;
    pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages == 2 ? 2 : 1;
    pInfo->m_strPageDesc.LoadString(AFX_IDS_PREVIEWPAGEDESC);
    return TRUE;
}

void CView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    // Printing by default ends after the first page; a view that knows its
    // page count sets the range or overrides this.
    if (pInfo != nullptr && pDC != nullptr && pDC->IsPrinting() && pInfo->GetMaxPage() == 0xFFFF)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView*) {
    OnEndPrinting(pDC, pInfo);
}

void CView::OnFilePrintPreview() {
    CPreviewView::DoPrintPreview(this);
}

// The Print command: the print dialog, then every page in the range with
// the printing window up; its Cancel stops the job at the next page.
void CView::OnFilePrint() {
    CPrintInfo printInfo;
    if (!OnPreparePrinting(&printInfo))
        return;
    CDC* pDC = printInfo.m_pPD->GetPrinterDC();
    pDC->m_bPrinting = TRUE;
    OnBeginPrinting(pDC, &printInfo);

    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr)
        pMainWnd->EnableWindow(FALSE);
    CPrintingDialog dlgPrintStatus(this);
    const CString strTitle = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    dlgPrintStatus.SetDlgItemText(AFX_IDC_PRINT_DOCNAME, strTitle);
    dlgPrintStatus.SetDlgItemText(AFX_IDC_PRINT_PRINTERNAME, printInfo.m_pPD->GetDeviceName());
    CString strOnPort;
    strOnPort.LoadString(AFX_IDS_PRINTONPORT);
    dlgPrintStatus.SetDlgItemText(AFX_IDC_PRINT_PORTNAME,
                                  AfxFormatString(strOnPort, printInfo.m_pPD->GetPortName()));
    dlgPrintStatus.ShowWindow(SW_SHOW);
    CPrintingDialog::AbortProc();

    DOCINFO docInfo;
    docInfo.lpszDocName = strTitle;
    if (pDC->StartDoc(&docInfo) == SP_ERROR) {
        if (pMainWnd != nullptr)
            pMainWnd->EnableWindow(TRUE);
        OnEndPrinting(pDC, &printInfo);
        dlgPrintStatus.DestroyWindow();
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    CString strPageFormat;
    strPageFormat.LoadString(AFX_IDS_PRINTPAGENUM);
    const PageRange range = PagesToPrint(printInfo);
    BOOL bError = FALSE;
    for (printInfo.m_nCurPage = range.nFirst; printInfo.m_nCurPage != range.nStop;
         printInfo.m_nCurPage += range.nStep) {
        OnPrepareDC(pDC, &printInfo);
        if (!printInfo.m_bContinuePrinting)
            break;
        CString strPage;
        strPage.Format(strPageFormat, printInfo.m_nCurPage);
        dlgPrintStatus.SetDlgItemText(AFX_IDC_PRINT_PAGENUM, strPage);
        printInfo.m_rectDraw =
            CRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        pDC->DPtoLP(&printInfo.m_rectDraw);
        if (pDC->StartPage() < 0) {
            bError = TRUE;
            break;
        }
        OnPrint(pDC, &printInfo);
        if (pDC->EndPage() < 0 || !CPrintingDialog::AbortProc()) {
            bError = TRUE;
            break;
        }
    }
    if (!bError)
        pDC->EndDoc();
    else
        pDC->AbortDoc();

    if (pMainWnd != nullptr)
        pMainWnd->EnableWindow(TRUE);
    OnEndPrinting(pDC, &printInfo);
    dlgPrintStatus.DestroyWindow();
}
