#pragma once
// The path dialog (118): the directory to install into, "C:\VELLUM" the
// first time. OK stores it and starts the copying.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"

class CSetupPathDlg : public CDialog {
public:
    CSetupPathDlg();

    CString m_strPath;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    CBitmapButton m_btnOK;
    CBitmapButton m_btnCancel;
};
