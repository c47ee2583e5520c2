// The print dialogs: scripted in tests, else the system's print dialog on a
// printer set up from the record, whose choice is read back into it.

#include "platform/framework/PrintDialog.h"

#include "platform/framework/DialogScript.h"
#include "platform/framework/WinApp.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/PaperSizes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstring>

namespace {

// The system dialog shows the record's printer and paper.
void SetUpPrinter(QPrinter& printer, const PRINTDLG& pd) {
    const bool bPdf = pd.devNames.strDevice == g_pszPdfPrinterName;
    if (bPdf)
        printer.setOutputFormat(QPrinter::PdfFormat);
    else if (pd.bHaveDevice)
        printer.setPrinterName(QString::fromLatin1(pd.devNames.strDevice.c_str()));
    printer.setPageSize(QPageSize(AfxPageSizeOf(pd.devMode.dmPaperSize)));
    printer.setPageOrientation(pd.devMode.dmOrientation == DMORIENT_LANDSCAPE
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    printer.setFromTo(0, 0);
}

} // namespace

std::deque<CPrintDialog::ScriptedChoice>& CPrintDialog::ScriptedChoices() {
    static std::deque<ScriptedChoice> choices;
    return choices;
}

void CPrintDialog::QueueScriptedChoice(const ScriptedChoice& choice) {
    ScriptedChoices().push_back(choice);
}

void CPrintDialog::ClearScriptedChoices() {
    ScriptedChoices().clear();
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd) {
    m_pd.Flags = dwFlags | PD_RETURNDC;
    if (bPrintSetupOnly)
        m_pd.Flags = (dwFlags & ~PD_RETURNDC) | PD_PRINTSETUP;
}

CPrintDialog::~CPrintDialog() = default;

BOOL CPrintDialog::GetDefaults() {
    DEVNAMES names;
    DEVMODE mode;
    if (!AfxGetPrinterDeviceDefaults(&names, &mode))
        return FALSE;
    m_pd.devNames = names;
    m_pd.devMode = mode;
    m_pd.bHaveDevice = TRUE;
    if ((m_pd.Flags & PD_RETURNDC) != 0)
        return CreatePrinterDC() != nullptr;
    return TRUE;
}

HDC CPrintDialog::CreatePrinterDC() {
    m_pPrinterDC.reset();
    m_pd.hDC = nullptr;
    if (!m_pd.bHaveDevice)
        return nullptr;
    auto pDC = std::make_unique<CDC>();
    if (!pDC->CreateDC(m_pd.devNames.strDriver, m_pd.devNames.strDevice, m_pd.devNames.strOutput,
                       &m_pd.devMode))
        return nullptr;
    m_pPrinterDC = std::move(pDC);
    m_pd.hDC = m_pPrinterDC->GetSafeHdc();
    return m_pd.hDC;
}

int CPrintDialog::DoModal() {
    // A dialog opened on no printer starts from the default one.
    if (!m_pd.bHaveDevice) {
        DEVNAMES names;
        DEVMODE mode;
        if (AfxGetPrinterDeviceDefaults(&names, &mode)) {
            m_pd.devNames = names;
            m_pd.devMode = mode;
            m_pd.bHaveDevice = TRUE;
        }
    }
    return CDialogScript::GetActive() != nullptr ? DoScripted() : DoInteractive();
}

int CPrintDialog::DoScripted() {
    const BOOL bSetup = (m_pd.Flags & PD_PRINTSETUP) != 0;
    const int nResult = CDialogScript::GetActive()->TakeDialogAnswer(
        {bSetup ? "PrintSetup" : "Print", m_pd.devNames.strDevice, AfxGetAppName(),
         static_cast<UINT>(m_pd.Flags)});
    if (nResult != IDOK)
        return IDCANCEL;
    if (!ScriptedChoices().empty()) {
        const ScriptedChoice choice = ScriptedChoices().front();
        ScriptedChoices().pop_front();
        if (!choice.strDevice.IsEmpty() &&
            !TakeDevice(choice.strDevice, choice.bHaveMode ? &choice.mode : nullptr))
            return IDCANCEL;
        if (!bSetup && choice.nFromPage != 0) {
            m_pd.Flags |= PD_PAGENUMS;
            m_pd.nFromPage = choice.nFromPage;
            m_pd.nToPage = choice.nToPage;
        }
    }
    return FinishOK() ? IDOK : IDCANCEL;
}

int CPrintDialog::DoInteractive() {
    if (AfxEnumPrinters().empty()) {
        AfxMessageBox("No printers are installed. Install a printer and try again.",
                      MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    QPrinter printer;
    SetUpPrinter(printer, m_pd);
    QPrintDialog dialog(&printer, m_pParentWnd != nullptr ? m_pParentWnd->GetWidget() : nullptr);
    QAbstractPrintDialog::PrintDialogOptions options;
    if ((m_pd.Flags & PD_NOPAGENUMS) == 0 && (m_pd.Flags & PD_PRINTSETUP) == 0)
        options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    if ((m_pd.Flags & PD_PRINTSETUP) == 0)
        dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;

    DEVMODE mode;
    mode.dmPaperSize = AfxPaperOf(printer.pageLayout().pageSize());
    mode.dmOrientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? DMORIENT_LANDSCAPE
                             : DMORIENT_PORTRAIT;
    const CString strDevice = printer.outputFormat() == QPrinter::PdfFormat
                                  ? CString(g_pszPdfPrinterName)
                                  : CString(printer.printerName().toLatin1().toStdString());
    if (!TakeDevice(strDevice, &mode))
        return IDCANCEL;
    if (printer.printRange() == QPrinter::PageRange) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = static_cast<WORD>(printer.fromPage());
        m_pd.nToPage = static_cast<WORD>(printer.toPage());
    }
    return FinishOK() ? IDOK : IDCANCEL;
}

// The printer of that name from the printers there are, with the settings
// given or its own.
BOOL CPrintDialog::TakeDevice(const CString& strDevice, const DEVMODE* pMode) {
    for (const DEVNAMES& names : AfxEnumPrinters()) {
        if (names.strDevice != strDevice)
            continue;
        DEVMODE mode;
        if (!AfxGetPrinterSettings(names.strDevice, &mode))
            return FALSE;
        if (pMode != nullptr) {
            mode.dmPaperSize = pMode->dmPaperSize;
            mode.dmOrientation = pMode->dmOrientation;
            if (pMode->dmPrintQuality > 0)
                mode.dmPrintQuality = pMode->dmPrintQuality;
        }
        m_pd.devNames = names;
        m_pd.devMode = mode;
        m_pd.bHaveDevice = TRUE;
        return TRUE;
    }
    return FALSE;
}

// The choice becomes the application's printer, as Print Setup's does, and
// the Print dialog makes its context.
BOOL CPrintDialog::FinishOK() {
    if (!m_pd.bHaveDevice)
        return FALSE;
    AfxSetPrintSetupChoice(m_pd.devNames, m_pd.devMode);
    if ((m_pd.Flags & PD_RETURNDC) != 0)
        return CreatePrinterDC() != nullptr;
    return TRUE;
}
