#pragma once
// The completion notice (117). Enter does nothing; Exit ends the program.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"

class CSetupCompleteDlg : public CDialog {
public:
    CSetupCompleteDlg();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void PostNcDestroy() override;

    CBitmapButton m_btnExit;
};
