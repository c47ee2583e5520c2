#pragma once
// The welcome dialog (101), the first of the chain. OK goes on to the path
// dialog; Cancel asks through the not-complete dialog.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"

class CWelcomeDlg : public CDialog {
public:
    CWelcomeDlg();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    CBitmapButton m_btnOK;
    CBitmapButton m_btnCancel;
};
