#pragma once
// The widget of a dialog. It gives the dialog's keys their old meaning:
// Escape is the Cancel command, Enter the command of the focused push
// button or else of the default button (OK when there is none). Closing and
// every other event go to the dialog's window through its bridge.

#include <QDialog>

class CWnd;

class CDialogWidget : public QDialog {
public:
    CDialogWidget(QWidget* pOwner, CWnd* pDialog);

    // The id that Enter sends when no push button has the focus.
    void SetDefaultId(unsigned nID) { m_nDefaultId = nID; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void SendCommand(unsigned nID);
    CWnd* m_pDialog;
    unsigned m_nDefaultId = 1;
};
