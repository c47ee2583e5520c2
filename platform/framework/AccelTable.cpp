/*
 * Builds one window-wide QShortcut for each table entry and keeps pointers to them. Pressing a key
 * first runs the command's update handler, then sends WM_COMMAND to the frame if the command is
 * still enabled. The shortcuts are children of the frame's widget, yet their handlers use this
 * table, so the table removes them when it goes.
 */
#include "platform/framework/AccelTable.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/FrameWnd.h"

#include <QShortcut>
#include <QWidget>

namespace {
int QtKey(WORD key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return key; // Qt's letter and digit keys are their ASCII codes too
    if (key >= VK_F1 && key <= VK_F12)
        return Qt::Key_F1 + (key - VK_F1);
    switch (key) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}
} // namespace

QKeySequence CAccelTable::KeyOf(const AccelResource& accel) {
    int nModifiers = 0;
    if (accel.fVirt & FSHIFT)
        nModifiers |= Qt::SHIFT;
    if (accel.fVirt & FCONTROL)
        nModifiers |= Qt::CTRL;
    if (accel.fVirt & FALT)
        nModifiers |= Qt::ALT;
    return QKeySequence(QtKey(accel.key) | nModifiers);
}

CAccelTable::CAccelTable(CFrameWnd* pFrame, const AcceleratorTableResource& table)
    : m_pFrame(pFrame) {
    for (const AccelResource& accel : table.entries) {
        auto* pShortcut = new QShortcut(KeyOf(accel), pFrame->GetWidget());
        pShortcut->setContext(Qt::WindowShortcut);
        UINT nID = accel.cmd;
        // The id is captured by value because the loop's entry is gone when the key is pressed;
        // the state is asked afresh at each press.
        QObject::connect(pShortcut, &QShortcut::activated, [this, nID] {
            // A key does nothing when the menu item of its command would be grayed.
            CCmdUI state;
            state.m_nID = nID;
            state.DoUpdate(m_pFrame, TRUE);
            if (state.m_bEnabled)
                m_pFrame->SendMessage(WM_COMMAND, nID, 0);
        });
        m_shortcuts.push_back(pShortcut);
    }
}

CAccelTable::~CAccelTable() {
    // A shortcut already deleted with the frame's widget reads as null here, and deleting null
    // does nothing.
    for (const QPointer<QShortcut>& pShortcut : m_shortcuts)
        delete pShortcut.data();
}
