#pragma once
// The framework's printing window: what is being printed, where, and which
// page, with a Cancel button that asks the job to stop. The print loop's
// abort procedure lets the window's messages through between pages and
// tells the loop when the user cancelled.

#include "platform/framework/Dialog.h"

class CPrintingDialog : public CDialog {
public:
    explicit CPrintingDialog(CWnd* pParent);
    ~CPrintingDialog() override;

    // Lets waiting messages through; FALSE once the user has cancelled.
    static BOOL AbortProc();
    // Set by Cancel; the next job starts with it clear.
    static BOOL m_bUserAbort;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
};
