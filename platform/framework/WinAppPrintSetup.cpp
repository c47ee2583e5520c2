// The application's printer: the Print Setup command and the current
// printer that every print job, preview and quick print starts from.

#include "platform/framework/PrintDialog.h"
#include "platform/framework/WinApp.h"
#include "platform/gdi/DC.h"

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg) {
    if (pPrintDlg == nullptr)
        return FALSE;
    DEVNAMES names;
    DEVMODE mode;
    if (!AfxGetPrinterDeviceDefaults(&names, &mode))
        return FALSE;
    pPrintDlg->devNames = names;
    pPrintDlg->devMode = mode;
    pPrintDlg->bHaveDevice = TRUE;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc) {
    DEVNAMES names;
    DEVMODE mode;
    if (!AfxGetPrinterDeviceDefaults(&names, &mode))
        return FALSE;
    return dc.CreateDC(names.strDriver, names.strDevice, names.strOutput, &mode);
}

int CWinApp::DoPrintDialog(CPrintDialog* pPD) {
    GetPrinterDeviceDefaults(&pPD->m_pd);
    return pPD->DoModal();
}

// The dialog's choice is kept by the dialog itself as the current printer.
void CWinApp::OnFilePrintSetup() {
    CPrintDialog dlgSetup(TRUE,
                          PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                              PD_NOSELECTION,
                          m_pMainWnd);
    DoPrintDialog(&dlgSetup);
}
