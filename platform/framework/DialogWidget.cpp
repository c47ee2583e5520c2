#include "platform/framework/DialogWidget.h"

#include "platform/framework/DialogTemplate.h"
#include "platform/framework/Wnd.h"

#include <QKeyEvent>
#include <QPushButton>

CDialogWidget::CDialogWidget(QWidget* pOwner, CWnd* pDialog)
    : QDialog(pOwner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_pDialog(pDialog) {}

void CDialogWidget::SendCommand(unsigned nID) {
    // The command comes from the dialog's own keys, as from a control of it.
    CWnd* pControl = m_pDialog->GetDlgItem(static_cast<int>(nID));
    m_pDialog->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(nID), BN_CLICKED),
                           pControl ? reinterpret_cast<LPARAM>(pControl->m_hWnd) : 0);
}

void CDialogWidget::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QDialog::keyPressEvent(pEvent);
        return;
    }
    switch (pEvent->key()) {
    case Qt::Key_Escape:
        SendCommand(2);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* pButton = qobject_cast<QPushButton*>(focusWidget());
        CWnd* pControl = pButton ? CWnd::FromHandle(reinterpret_cast<HWND>(pButton)) : nullptr;
        // An owner-drawn button is no push button to the dialog: Enter on it
        // is the default command, as the old dialog manager had it.
        if (pControl && (pControl->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW)
            pControl = nullptr;
        SendCommand(pControl ? pControl->GetDlgCtrlID() : m_nDefaultId);
        return;
    }
    default:
        QDialog::keyPressEvent(pEvent);
    }
}
