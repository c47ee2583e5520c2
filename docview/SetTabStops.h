#pragma once
// The Set Tab Stops dialog: the interval of the active view in characters.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"

class CSetTabStops : public CDialog {
public:
    explicit CSetTabStops(CWnd* pParent = nullptr);

    CBitmapButton m_btnOK;
    CBitmapButton m_btnCancel;
    // The interval in characters; the caller sets it before the dialog runs.
    UINT m_nTabWidth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
