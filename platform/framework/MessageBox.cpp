/*
 * Shows a modal message box and returns the ID of the button that answered it. The type flags are
 * split by mask into an icon and a list of button and result pairs. That one list then decides
 * which buttons are added, which is the default, how a click becomes a result and what is returned
 * when no button was clicked. An active dialog script is asked first, even while the session is
 * ending, and neither of these two cases puts up a box.
 */
#include "platform/framework/MessageBox.h"

#include "platform/framework/DialogScript.h"
#include "platform/framework/SessionEnd.h"
#include "platform/framework/WndBridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon IconOf(UINT nType) {
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int nResult;
};

// Order matters: the first entry becomes the default button, and the last is the closing answer
// when no entry gives IDCANCEL. An unknown type falls back to OK, so the list is never empty and
// front() and back() are valid.
std::vector<ButtonChoice> ButtonsOf(UINT nType) {
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT},
                {QMessageBox::Retry, IDRETRY},
                {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {
            {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}
// Closed without a button (or not shown at the end of the session): Cancel
// when there is one, else the last answer.
int ClosedAnswer(const std::vector<ButtonChoice>& buttons) {
    for (const ButtonChoice& choice : buttons)
        if (choice.nResult == IDCANCEL)
            return IDCANCEL;
    // MB_YESNO ends here with IDNO, MB_ABORTRETRYIGNORE with IDIGNORE.
    return buttons.back().nResult;
}
} // namespace

int AfxShowMessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    if (CDialogScript* pScript = CDialogScript::GetActive())
        return pScript->TakeMessageBoxAnswer({"MessageBox", lpszText, lpszCaption, nType});
    std::vector<ButtonChoice> buttons = ButtonsOf(nType);
    if (CSessionEnd::IsEnding())
        return ClosedAnswer(buttons);
    QMessageBox box(IconOf(nType), CWndBridge::ToQt(lpszCaption), CWndBridge::ToQt(lpszText),
                    QMessageBox::NoButton, QApplication::activeWindow());
    for (const ButtonChoice& choice : buttons)
        box.addButton(choice.button);
    box.setDefaultButton(buttons.front().button);
    box.exec();
    for (const ButtonChoice& choice : buttons)
        if (box.clickedButton() == box.button(choice.button))
            return choice.nResult;
    return ClosedAnswer(buttons);
}
