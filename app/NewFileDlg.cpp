/*
 * Offers the document types and creates the chosen document before the dialog closes. OnInitDialog
 * turns the controls into picture buttons, and each type button passes NewDocument an index into
 * the application's template list. IDCANCEL has no entry in the map, so the base class handles it.
 */
#include "app/NewFileDlg.h"

#include "resources/ResourceIds.h"

#include "platform/framework/DocTemplate.h"
#include "platform/framework/WinApp.h"
#include "platform/help/WinHelp.h"

BEGIN_MESSAGE_MAP(CNewFileDlg, CDialog)
ON_COMMAND(IDC_NEW_TEXT, OnNewText)
ON_COMMAND(IDC_NEW_INI, OnNewIni)
ON_COMMAND(IDC_NEW_BATCH, OnNewBatch)
ON_COMMAND(IDC_NEW_HELP, OnHelp)
END_MESSAGE_MAP()

CNewFileDlg::CNewFileDlg(CWnd* pParent) : CDialog(IDD_NEWFILE, pParent) {}

CNewFileDlg::~CNewFileDlg() = default;

BOOL CNewFileDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_btnText.LoadBitmaps(IDB_NEW_TEXT, IDB_NEW_TEXT_SEL, 0, 0);
    m_btnIni.LoadBitmaps(IDB_NEW_INI, IDB_NEW_INI_SEL, 0, 0);
    m_btnBatch.LoadBitmaps(IDB_NEW_BATCH, IDB_NEW_BATCH_SEL, 0, 0);
    m_btnCancel.LoadBitmaps(IDB_CANCEL, IDB_CANCEL_SEL, IDB_CANCEL_FOCUS, 0);
    m_btnHelp.LoadBitmaps(IDB_HELP, IDB_HELP_SEL, IDB_HELP_FOCUS, 0);
    const struct {
        CBitmapButton* pButton;
        UINT nID;
    } buttons[] = {{&m_btnText, IDC_NEW_TEXT},
                   {&m_btnIni, IDC_NEW_INI},
                   {&m_btnBatch, IDC_NEW_BATCH},
                   {&m_btnCancel, IDCANCEL},
                   {&m_btnHelp, IDC_NEW_HELP}};
    // SizeToContent comes last: it needs both the bitmaps loaded above and the window that
    // SubclassDlgItem attaches.
    for (const auto& button : buttons) {
        button.pButton->SubclassDlgItem(button.nID, this);
        button.pButton->SizeToContent();
    }
    return TRUE;
}

void CNewFileDlg::NewDocument(int nTemplate) {
    CWinApp* pApp = AfxGetApp();
    POSITION pos = pApp->GetFirstDocTemplatePosition();
    CDocTemplate* pTemplate = nullptr;
    // The index follows the order in which CVellumApp::InitApplication adds the templates: 0 text,
    // 1 INI, 2 batch. For 1 the loop fetches twice and keeps the second. A shorter list yields its
    // last template, an empty one opens nothing.
    for (int i = 0; i <= nTemplate && pos; ++i)
        pTemplate = pApp->GetNextDocTemplate(pos);
    if (pTemplate)
        pTemplate->OpenDocumentFile(nullptr);
    EndDialog(0);
}

void CNewFileDlg::OnNewText() {
    NewDocument(0);
}

void CNewFileDlg::OnNewIni() {
    NewDocument(1);
}

void CNewFileDlg::OnNewBatch() {
    NewDocument(2);
}

// The help topic opens beside the dialog, which stays open.
void CNewFileDlg::OnHelp() {
    WinHelp(AfxGetMainWnd()->m_hWnd, "vellum.hlp", HELP_CONTEXT, HELP_CONTEXT_NEWFILE);
}
