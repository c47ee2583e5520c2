#pragma once
// The completion notice (117). Enter does nothing; Exit ends the program.
// After an installation that left files out, its text says so instead of
// claiming a full installation.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"

class CSetupCompleteDlg : public CDialog {
public:
    explicit CSetupCompleteDlg(BOOL bAllInstalled = TRUE);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void PostNcDestroy() override;

    CBitmapButton m_btnExit;
    BOOL m_bAllInstalled;
};
