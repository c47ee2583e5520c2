/*
 * Shows a window while a job prints and turns its Cancel button into a flag that the print loop
 * can poll. AbortProc runs the waiting events, in which OnCancel may set m_bUserAbort, and then
 * reports whether to go on. The flag is static, so AbortProc needs no dialog object and all
 * printing windows share it.
 */
#include "platform/framework/PrintingDialog.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/DialogTemplate.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/framework/SessionEnd.h"

#include <QCoreApplication>

#include <array>

namespace {

// SS_NOPREFIX shows an ampersand in a document or printer name as it is, instead of as a mnemonic.
constexpr DWORD kCentred = WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX;

constexpr std::array kItems = {
    DialogItemResource{"STATIC", IDC_STATIC, "Printing", kCentred, 0, 9, 133, 8},
    DialogItemResource{"STATIC", AFX_IDC_PRINT_DOCNAME, "", kCentred, 0, 19, 133, 8},
    DialogItemResource{"STATIC", IDC_STATIC, "on the", kCentred, 0, 29, 133, 8},
    DialogItemResource{"STATIC", AFX_IDC_PRINT_PRINTERNAME, "", kCentred, 0, 39, 133, 8},
    DialogItemResource{"STATIC", AFX_IDC_PRINT_PORTNAME, "", kCentred, 0, 49, 133, 8},
    DialogItemResource{"STATIC", AFX_IDC_PRINT_PAGENUM, "", kCentred, 0, 59, 133, 8},
    DialogItemResource{"BUTTON", IDCANCEL, "Cancel",
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 46, 74, 40, 14},
};

constexpr std::array kDialogs = {
    DialogResource{AFX_IDD_PRINTDLG, "Printing", WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
                   0, 0, 133, 95, "MS Sans Serif", 8, kItems},
};

// The framework's own template joins the program's resources once.
void RegisterTemplate() {
    // The initializer of a local static runs once, so later printing windows do not register the
    // template again.
    static const bool bRegistered = [] {
        AfxRegisterResources(ResourceSet{{}, {}, {}, kDialogs});
        return true;
    }();
    (void)bRegistered;
}

} // namespace

BOOL CPrintingDialog::m_bUserAbort = FALSE;

CPrintingDialog::CPrintingDialog(CWnd* pParent) : CDialog(AFX_IDD_PRINTDLG, pParent) {
    // The template must be registered before Create looks for it, and the flag cleared so that an
    // earlier job's Cancel does not stop this one.
    RegisterTemplate();
    m_bUserAbort = FALSE;
    Create(AFX_IDD_PRINTDLG, pParent);
}

CPrintingDialog::~CPrintingDialog() {
    if (GetWidget() != nullptr)
        DestroyWindow();
}

BOOL CPrintingDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

// The window stays until the job ends; the loop notices the request at the
// next page.
void CPrintingDialog::OnCancel() {
    // CDialog::OnCancel is deliberately not called, as it would close the window.
    m_bUserAbort = TRUE;
}

// The end of the session stops the job as Cancel does.
BOOL CPrintingDialog::AbortProc() {
    // Events run before the test, so a click already waiting counts in this same call.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_bUserAbort && !CSessionEnd::IsEnding();
}
