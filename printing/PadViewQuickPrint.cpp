// Quick Print: the whole active document on the current printer at once,
// without the print dialog, with a progress window while it prints.

#include "docview/PadView.h"
#include "printing/PrintStatusDlg.h"
#include "resources/ResourceIds.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Document.h"
#include "platform/framework/PrintInfo.h"
#include "platform/framework/WinApp.h"
#include "platform/gdi/DC.h"

namespace {

// The spooler takes at most this many characters of a job's name.
constexpr int nMaxDocName = 31;

UINT Clamp(UINT nPage, UINT nMin, UINT nMax) {
    if (nPage < nMin)
        nPage = nMin;
    if (nPage > nMax)
        nPage = nMax;
    return nPage;
}

} // namespace

void CPadView::OnQuickPrint() {
    CPrintInfo printInfo;
    // Marked as a preview, the preparation takes the current printer
    // without asking; only with no printer does it show the print dialog.
    printInfo.m_bPreview = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    printInfo.m_bPreview = FALSE;
    CDC* pDC = printInfo.m_pPD->GetPrinterDC();
    pDC->m_bPrinting = TRUE;
    OnBeginPrinting(pDC, &printInfo);

    CPrintStatusDlg dlgStatus;
    dlgStatus.Create(IDD_PRINTSTATUS, this);
    const CString strTitle = GetDocument()->GetTitle();
    dlgStatus.SetDlgItemText(IDC_PRINT_DOCNAME, strTitle);
    dlgStatus.SetDlgItemText(IDC_PRINT_PRINTERNAME, printInfo.m_pPD->GetDeviceName());
    CString strOnPort;
    strOnPort.LoadString(AFX_IDS_PRINTONPORT);
    dlgStatus.SetDlgItemText(IDC_PRINT_PORTNAME,
                             AfxFormatString(strOnPort, printInfo.m_pPD->GetPortName()));
    dlgStatus.ShowWindow(SW_SHOW);
    // The loop lets no messages through, so the window paints itself now
    // and again as each page begins.
    dlgStatus.UpdateWindow();

    const CString strDocName =
        strTitle.GetLength() > nMaxDocName ? strTitle.Left(nMaxDocName) : strTitle;
    DOCINFO docInfo;
    docInfo.cbSize = 10;
    docInfo.lpszDocName = strDocName;
    docInfo.lpszOutput = nullptr;
    if (pDC->StartDoc(&docInfo) == SP_ERROR) {
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT, MB_OK | MB_ICONEXCLAMATION);
        OnEndPrinting(pDC, &printInfo);
        dlgStatus.DestroyWindow();
        return;
    }

    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr)
        pMainWnd->EnableWindow(FALSE);

    const UINT nLast = Clamp(printInfo.GetToPage(), printInfo.GetMinPage(), printInfo.GetMaxPage());
    const UINT nFirst =
        Clamp(printInfo.GetFromPage(), printInfo.GetMinPage(), printInfo.GetMaxPage());
    const int nStep = nFirst > nLast ? -1 : 1;
    const UINT nStop =
        nLast == 0xFFFF ? 0xFFFF : static_cast<UINT>(static_cast<int>(nLast) + nStep);

    CString strPageFormat;
    strPageFormat.LoadString(AFX_IDS_PRINTPAGENUM);
    BOOL bError = FALSE;
    for (printInfo.m_nCurPage = nFirst; printInfo.m_nCurPage != nStop;) {
        OnPrepareDC(pDC, &printInfo);
        if (!printInfo.m_bContinuePrinting)
            break;
        printInfo.m_rectDraw =
            CRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        pDC->DPtoLP(&printInfo.m_rectDraw);
        CString strPage;
        strPage.Format(strPageFormat, printInfo.m_nCurPage);
        dlgStatus.SetDlgItemText(IDC_PRINT_PAGENUM, strPage);
        dlgStatus.UpdateWindow();
        pDC->StartPage();
        OnPrint(pDC, &printInfo);
        if (pDC->EndPage() < 0)
            bError = TRUE;
        printInfo.m_nCurPage += nStep;
        if (bError)
            break;
    }
    // After a failed page the spooler has given the job up already.
    if (!bError)
        pDC->EndDoc();

    if (pMainWnd != nullptr)
        pMainWnd->EnableWindow(TRUE);
    OnEndPrinting(pDC, &printInfo);
    dlgStatus.DestroyWindow();
}
