#pragma once
// The not-complete notice (107), modal over the welcome or path dialog:
// Exit ends the program, Cancel returns to the dialog below as it was.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"

class CNotCompleteDlg : public CDialog {
public:
    CNotCompleteDlg();

    // Runs the notice modally with no parent given; its result is of no use.
    static void Show();

protected:
    BOOL OnInitDialog() override;

    CBitmapButton m_btnExit;
    CBitmapButton m_btnCancel;
};
