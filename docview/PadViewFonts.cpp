// The view's display font and printer font, and the commands that choose them.

#include "docview/PadView.h"
#include "docview/ScaleFont.h"
#include "resources/ResourceIds.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/WinApp.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontDialog.h"
#include "platform/gdi/PrinterSettings.h"

// The dialog starts from the font the text is shown in.
void CPadView::OnViewFont() {
    CFont* pFont = GetEditCtrl().GetFont();
    if (pFont == nullptr)
        pFont = CFont::FromHandle(GetStockObject(SYSTEM_FONT));
    LOGFONT lf;
    pFont->GetLogFont(&lf);

    CFontDialog dlg(&lf, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    if (dlg.DoModal() != IDOK)
        return;
    CFont fontNew;
    if (!fontNew.CreateFontIndirect(&dlg.m_lf))
        return;

    BeginWaitCursor();
    m_fontDisplay.DeleteObject();
    m_fontDisplay.Attach(fontNew.Detach());
    GetEditCtrl().SetFont(&m_fontDisplay, TRUE);
    m_lfDefaultScreen = dlg.m_lf;
    EndWaitCursor();
}

// The dialog lists the printer's fonts with their sizes in screen terms; the
// chosen font is kept in the printer's units.
void CPadView::OnViewPrinterFont() {
    BeginWaitCursor();
    LOGFONT lf;
    LOGFONT* plf = nullptr;
    if (GetPrinterFont() != nullptr && GetPrinterFont()->GetLogFont(&lf))
        plf = &lf;

    DEVNAMES names;
    DEVMODE mode;
    if (!AfxGetPrinterDeviceDefaults(&names, &mode)) {
        AfxMessageBox(IDS_NO_PRINTER_DEFAULTS, MB_OK | MB_ICONEXCLAMATION);
        EndWaitCursor();
        return;
    }
    RestoreWaitCursor();
    CDC dcPrinter;
    if (!dcPrinter.CreateDC(names.strDriver, names.strDevice, names.strOutput, &mode)) {
        AfxMessageBox(IDS_NO_PRINTER_DC, MB_OK | MB_ICONEXCLAMATION);
        EndWaitCursor();
        return;
    }
    CDC dcScreen;
    dcScreen.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    if (plf != nullptr)
        ScaleFontToDevice(*plf, &dcPrinter, &dcScreen);

    CFontDialog dlg(plf, CF_PRINTERFONTS, &dcPrinter);
    if (dlg.DoModal() == IDOK) {
        ScaleFontToDevice(dlg.m_lf, &dcScreen, &dcPrinter);
        CFont fontNew;
        if (fontNew.CreateFontIndirect(&dlg.m_lf)) {
            m_fontPrinter.DeleteObject();
            m_fontPrinter.Attach(fontNew.Detach());
            SetPrinterFont(&m_fontPrinter);
            m_lfDefaultPrinter = dlg.m_lf;
        }
    }
    dcScreen.DeleteDC();
    dcPrinter.DeleteDC();
    EndWaitCursor();
}

// Printing goes back to the display font, in this view and in views opened later.
void CPadView::OnViewMirrorFont() {
    SetPrinterFont(nullptr);
    m_fontPrinter.DeleteObject();
    m_lfDefaultPrinter.lfHeight = 0;
}

void CPadView::OnUpdateViewMirrorFont(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(GetPrinterFont() == nullptr);
}

void CPadView::OnUpdateViewPrinterFont(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(GetPrinterFont() != nullptr);
}
