#pragma once
// What a user does in a dialog, for the steps of a dialog script: the real
// mouse and key events go to the dialog's widgets, so the dialog's own
// handling (focus, buttons, its keys, the data exchange) runs as it would.

#include "platform/framework/ResourceTypes.h"
#include "platform/system/CString.h"

class CWnd;

class CDialogUser {
public:
    // Presses and releases the left mouse button over the control.
    static void Click(CWnd* pDialog, UINT nID);
    // Moves the focus to the control as the Tab key would (an edit field's
    // text is selected) and types the text over it; an empty text deletes it.
    static void Type(CWnd* pDialog, UINT nID, LPCSTR lpszText);
    // A key to the control that has the focus: VK_ESCAPE, VK_RETURN, VK_TAB
    // or VK_SPACE.
    static void PressKey(CWnd* pDialog, WORD nVirtKey);
    // The close box of the dialog's caption.
    static void Close(CWnd* pDialog);
};
