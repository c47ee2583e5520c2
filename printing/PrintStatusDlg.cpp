#include "printing/PrintStatusDlg.h"

#include "resources/ResourceIds.h"

// The window is made modeless with Create on its template.
CPrintStatusDlg::CPrintStatusDlg() : CDialog(IDD_PRINTSTATUS) {}

void CPrintStatusDlg::DoDataExchange(CDataExchange*) {}

BOOL CPrintStatusDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

// Cancel only closes the window: the quick print itself runs to its end.
void CPrintStatusDlg::OnCancel() {
    CDialog::OnCancel();
}
