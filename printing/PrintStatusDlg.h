#pragma once
// The progress window of Quick Print: the document, the printer, its port
// and the page being printed.

#include "platform/framework/Dialog.h"

class CPrintStatusDlg : public CDialog {
public:
    CPrintStatusDlg();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
};
