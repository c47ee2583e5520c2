#pragma once
// The copying notice (113). It installs the files while it initialises,
// before any input is processed, then gives way to the completion notice.

#include "platform/framework/Dialog.h"

class CCopyingDlg : public CDialog {
public:
    CCopyingDlg();

    // Shows the notice, installs, and shows the completion notice. The
    // notice's whole life is inside this call, so it lives on the stack.
    static void Start(CWnd* pParentWnd);

protected:
    BOOL OnInitDialog() override;

private:
    CString Install();
};
