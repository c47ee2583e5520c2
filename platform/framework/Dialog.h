#pragma once
// A dialog built from a dialog template resource: its controls are made in
// template order (the tab order) at positions in dialog units of the
// template's font. A modal dialog runs its own message loop until
// EndDialog; the data exchange moves values between members and controls.

#include "platform/framework/DialogTemplate.h"
#include "platform/framework/Wnd.h"

#include <memory>
#include <vector>

class CDataExchange;
class QEventLoop;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    // No parent window makes the application's main window the owner.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; the value given to EndDialog, or -1 when the
    // dialog could not be made.
    virtual int DoModal();
    // Makes a modeless dialog, shown when its template says WS_VISIBLE.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);
    // Loads the controls from the members (FALSE) or saves and checks them
    // (TRUE); FALSE when a value was refused, after the user was told.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    // Dialog units to pixels of the dialog's font.
    void MapDialogRect(LPRECT lpRect) const;
    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModalRunning() const { return m_pModalLoop != nullptr; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    DECLARE_MESSAGE_MAP()

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    BOOL CreateFromTemplate(CWnd* pOwner);
    void InitDialog(BOOL bShow);
    void SetFirstFocus();
    void RunScriptedStep();
    void WaitForEnd();

    const DialogResource* m_pTemplate = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::vector<HWND> m_controlHandles;
    int m_nBaseUnitX = 4;
    int m_nBaseUnitY = 8;
    int m_nModalResult = -1;
    BOOL m_bEnded = FALSE;
    BOOL m_bScriptStarted = FALSE;
    int m_nActivationWaits = 0;
    QEventLoop* m_pModalLoop = nullptr;
};
