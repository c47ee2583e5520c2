/*
 * Plays a user's mouse and keyboard input into a dialog by sending Qt events to its widgets.
 * Controls are looked up by id through the dialog's window object, and key input goes through
 * SendKey. The events are delivered synchronously, so the handlers have run by the time a method
 * returns.
 */
#include "platform/framework/DialogUser.h"

#include "platform/framework/ResourceTypes.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndBridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr WORD VK_SPACE = 0x20;

Qt::Key QtKeyOf(WORD nVirtKey) {
    switch (nVirtKey) {
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        // Letters and digits have the same code in both sets: 'A' is 0x41 in each.
        return static_cast<Qt::Key>(nVirtKey);
    }
}

void SendKey(QWidget* pTarget, Qt::Key key, const QString& strText = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, strText);
    QApplication::sendEvent(pTarget, &press);
    // Qt's buttons click on the release of Space, not on its press, so both halves are needed.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, strText);
    QApplication::sendEvent(pTarget, &release);
}

QWidget* ControlWidget(CWnd* pDialog, UINT nID) {
    CWnd* pControl = pDialog->GetDlgItem(nID);
    return pControl ? pControl->GetWidget() : nullptr;
}

} // namespace

void CDialogUser::Click(CWnd* pDialog, UINT nID) {
    QWidget* pWidget = ControlWidget(pDialog, nID);
    // An id without a control or widget is passed over silently; the step gets no sign of it.
    if (!pWidget)
        return;
    QPointF center(pWidget->width() / 2.0, pWidget->height() / 2.0);
    QPointF global = pWidget->mapToGlobal(center);
    QMouseEvent press(QEvent::MouseButtonPress, center, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &press);
    // The last button argument is the state after the event, hence no button held.
    QMouseEvent release(QEvent::MouseButtonRelease, center, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(pWidget, &release);
}

void CDialogUser::Type(CWnd* pDialog, UINT nID, LPCSTR lpszText) {
    QWidget* pWidget = ControlWidget(pDialog, nID);
    if (!pWidget)
        return;
    pWidget->setFocus(Qt::TabFocusReason);
    // The field may have had the focus already; the user selects its text.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->selectAll();
    // The first character replaces the selection and the others follow it. An empty text sends no
    // characters, so Delete has to clear the selection.
    QString strText = CWndBridge::ToQt(lpszText);
    if (strText.isEmpty())
        SendKey(pWidget, Qt::Key_Delete);
    // The key code is that of the capital, the text the character itself: 'a' goes out as key 0x41
    // with text "a".
    for (QChar ch : strText)
        SendKey(pWidget, static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
}

void CDialogUser::PressKey(CWnd* pDialog, WORD nVirtKey) {
    QWidget* pDialogWidget = pDialog->GetWidget();
    // An unhandled key moves up from the focused widget to its parents, which is how Escape in a
    // field reaches the dialog.
    QWidget* pFocus = pDialogWidget->focusWidget();
    SendKey(pFocus ? pFocus : pDialogWidget, QtKeyOf(nVirtKey));
}

void CDialogUser::Close(CWnd* pDialog) {
    QCloseEvent close;
    QApplication::sendEvent(pDialog->GetWidget(), &close);
}
