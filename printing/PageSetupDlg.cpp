// The page setup dialog: the templates, time sources and margins exchanged
// with its controls, and the header and footer fonts chosen among the
// printer's fonts.

#include "printing/PageSetupDlg.h"

#include "docview/ScaleFont.h"
#include "resources/ResourceIds.h"

#include "platform/framework/DataExchange.h"
#include "platform/framework/PrintDialog.h"
#include "platform/framework/WinApp.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontDialog.h"
#include "platform/help/WinHelp.h"

BEGIN_MESSAGE_MAP(CPageSetupDlg, CDialog)
ON_COMMAND(IDC_PAGESETUP_HELP, OnHelp)
ON_COMMAND(IDC_HEADER_FONT, OnHeaderFont)
ON_COMMAND(IDC_FOOTER_FONT, OnFooterFont)
END_MESSAGE_MAP()

namespace {

// A time source as the position of its radio button; a value that is no
// position selects neither button, and neither selected gives -1.
void DDX_TimeSource(CDataExchange* pDX, int nIDC, INT16& nTimeSource) {
    int nPosition = nTimeSource;
    DDX_Radio(pDX, nIDC, nPosition);
    if (pDX->m_bSaveAndValidate)
        nTimeSource = static_cast<INT16>(nPosition);
}

} // namespace

// Until LoadSettings runs the object holds no valid settings: empty
// templates, time sources of -1, margins of 0 and font records of zeros.
CPageSetupDlg::CPageSetupDlg()
    : CDialog(IDD_PAGESETUP, nullptr), m_nFooterTime(-1), m_nHeaderTime(-1), m_dBottomMargin(0.0),
      m_dLeftMargin(0.0), m_dRightMargin(0.0), m_dTopMargin(0.0), m_nLeftMargin(0), m_nTopMargin(0),
      m_nRightMargin(0), m_nBottomMargin(0) {}

BOOL CPageSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();

    m_btnOK.LoadBitmaps(IDB_OK, IDB_OK_SEL, IDB_OK_FOCUS, 0);
    m_btnCancel.LoadBitmaps(IDB_CANCEL, IDB_CANCEL_SEL, IDB_CANCEL_FOCUS, 0);
    m_btnHelp.LoadBitmaps(IDB_HELP, IDB_HELP_SEL, IDB_HELP_FOCUS, 0);
    m_btnHeaderFont.LoadBitmaps(IDB_FONT, IDB_FONT_SEL, 0, 0);
    m_btnFooterFont.LoadBitmaps(IDB_FONT, IDB_FONT_SEL, 0, 0);
    const struct {
        CBitmapButton* pButton;
        UINT nID;
    } buttons[] = {{&m_btnOK, IDOK},
                   {&m_btnCancel, IDCANCEL},
                   {&m_btnHelp, IDC_PAGESETUP_HELP},
                   {&m_btnHeaderFont, IDC_HEADER_FONT},
                   {&m_btnFooterFont, IDC_FOOTER_FONT}};
    for (const auto& button : buttons) {
        button.pButton->SubclassDlgItem(button.nID, this);
        button.pButton->SizeToContent();
    }

    // The font objects come from the records each time the dialog opens,
    // so that printing uses the fonts the profile named.
    if (m_lfHeader.lfHeight != 0)
        CreateFontFrom(m_fontHeader, m_lfHeader);
    if (m_lfFooter.lfHeight != 0)
        CreateFontFrom(m_fontFooter, m_lfFooter);
    return TRUE;
}

void CPageSetupDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FOOTER, m_strFooter);
    DDX_Text(pDX, IDC_HEADER, m_strHeader);
    DDX_TimeSource(pDX, IDC_FOOTER_FILETIME, m_nFooterTime);
    DDX_TimeSource(pDX, IDC_HEADER_FILETIME, m_nHeaderTime);
    DDX_Text(pDX, IDC_BOTTOM_MARGIN, m_dBottomMargin);
    DDX_Text(pDX, IDC_LEFT_MARGIN, m_dLeftMargin);
    DDX_Text(pDX, IDC_RIGHT_MARGIN, m_dRightMargin);
    DDX_Text(pDX, IDC_TOP_MARGIN, m_dTopMargin);
    if (pDX->m_bSaveAndValidate)
        ComputeHundredths();
}

void CPageSetupDlg::OnHelp() {
    WinHelp(AfxGetMainWnd()->GetSafeHwnd(), "vellum.hlp", HELP_CONTEXT, HELP_CONTEXT_PAGESETUP);
}

void CPageSetupDlg::OnHeaderFont() {
    ChooseFont(m_fontHeader, m_lfHeader);
}

void CPageSetupDlg::OnFooterFont() {
    ChooseFont(m_fontFooter, m_lfFooter);
}

// The font dialog works in screen units and the records are kept in the
// printer's, so the starting font goes to the screen and the chosen one
// back to the printer.
void CPageSetupDlg::ChooseFont(CFont& font, LOGFONT& lfFont) {
    BeginWaitCursor();
    LOGFONT lf;
    LOGFONT* plf = font.GetSafeHandle() != nullptr && font.GetLogFont(&lf) ? &lf : nullptr;

    CPrintDialog dlgPrinter(FALSE);
    if (!AfxGetApp()->GetPrinterDeviceDefaults(&dlgPrinter.m_pd)) {
        AfxMessageBox(IDS_NO_PRINTER_DEFAULTS, MB_OK | MB_ICONEXCLAMATION);
        EndWaitCursor();
        return;
    }
    RestoreWaitCursor();
    if (dlgPrinter.CreatePrinterDC() == nullptr) {
        AfxMessageBox(IDS_NO_PRINTER_DC, MB_OK | MB_ICONEXCLAMATION);
        EndWaitCursor();
        return;
    }
    CDC* pdcPrinter = dlgPrinter.GetPrinterDC();
    CDC dcScreen;
    dcScreen.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    if (plf != nullptr)
        ScaleFontToDevice(*plf, pdcPrinter, &dcScreen);

    CFontDialog dlgFont(plf, CF_INITTOLOGFONTSTRUCT | CF_PRINTERFONTS, pdcPrinter, this);
    if (dlgFont.DoModal() == IDOK) {
        ScaleFontToDevice(dlgFont.m_lf, &dcScreen, pdcPrinter);
        font.DeleteObject();
        if (font.CreateFontIndirect(&dlgFont.m_lf))
            lfFont = dlgFont.m_lf;
    }
    dcScreen.DeleteDC();
    EndWaitCursor();
}

// An earlier font of the object goes first.
void CPageSetupDlg::CreateFontFrom(CFont& font, const LOGFONT& lfFont) {
    font.DeleteObject();
    font.CreateFontIndirect(&lfFont);
}
