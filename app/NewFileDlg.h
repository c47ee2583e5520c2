#pragma once
// The New dialog: one picture button for each document type.

#include "platform/framework/BitmapButton.h"
#include "platform/framework/Dialog.h"

class CNewFileDlg : public CDialog {
public:
    explicit CNewFileDlg(CWnd* pParent = nullptr);
    ~CNewFileDlg() override;

protected:
    BOOL OnInitDialog() override;
    void OnNewText();
    void OnNewIni();
    void OnNewBatch();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

    CBitmapButton m_btnText;
    CBitmapButton m_btnIni;
    CBitmapButton m_btnBatch;
    CBitmapButton m_btnCancel;
    CBitmapButton m_btnHelp;

private:
    // Opens a new untitled document of the type at that place in the
    // application's list, and closes the dialog.
    void NewDocument(int nTemplate);
};
