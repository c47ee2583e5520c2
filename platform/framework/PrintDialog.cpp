// The print dialogs: scripted in tests, else our dialog window on the
// record's printer, whose choice is read back into it.

#include "platform/framework/PrintDialog.h"

#include "platform/framework/DialogScript.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/PrintDialogWidget.h"
#include "platform/framework/WinApp.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/PrinterDevice.h"
#include "platform/gdi/PrinterEnvironment.h"

namespace {

// Where a job of the PDF printer went, in the main window's status bar.
void ShowPrintedFile(const CString& strPath) {
    auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (pFrame != nullptr)
        pFrame->SetMessageText("Printed to " + strPath);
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
    AfxSetPrintedFileNotifier(ShowPrintedFile);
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
    // The record of what was shown keeps the low word of the flags, where
    // the page and set-up choices are.
    const UINT nFlags = static_cast<UINT>(m_pd.Flags & 0xFFFF);
    const int nResult = CDialogScript::GetActive()->TakeDialogAnswer(
        {bSetup ? "PrintSetup" : "Print", m_pd.devNames.strDevice, AfxGetAppName(), nFlags});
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

// With no printer at all the dialog still opens, with nothing to choose:
// the user can only cancel, and then nothing is printed.
int CPrintDialog::DoInteractive() {
    CPrintDialogWidget dialog((m_pd.Flags & PD_PRINTSETUP) != 0, m_pd,
                              m_pParentWnd != nullptr ? m_pParentWnd->GetWidget() : nullptr);
    if (dialog.exec() != QDialog::Accepted || dialog.GetDevice().IsEmpty())
        return IDCANCEL;
    const DEVMODE mode = dialog.GetMode();
    if (!TakeDevice(dialog.GetDevice(), &mode))
        return IDCANCEL;
    m_pd.devMode.dmCopies = mode.dmCopies;
    if (dialog.GetFromPage() != 0) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = dialog.GetFromPage();
        m_pd.nToPage = dialog.GetToPage();
    }
    AfxSetPdfDirectory(dialog.GetPdfFolder());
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
            mode.dmDefaultSource = pMode->dmDefaultSource;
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
    // The copies are this job's only.
    DEVMODE modeKept = m_pd.devMode;
    modeKept.dmCopies = 1;
    AfxSetPrintSetupChoice(m_pd.devNames, modeKept);
    if ((m_pd.Flags & PD_RETURNDC) != 0)
        return CreatePrinterDC() != nullptr;
    return TRUE;
}
