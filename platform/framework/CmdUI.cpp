/*
 * Records what update handlers ask for, and DoUpdate sends the item itself along the command route
 * to collect it.
 */
#include "platform/framework/CmdUI.h"

#include "platform/framework/CmdTarget.h"

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}
void CCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
}
void CCmdUI::SetRadio(BOOL bOn) {
    m_nCheck = bOn ? 1 : 0;
}
void CCmdUI::SetText(LPCSTR lpszText) {
    m_strText = CString(lpszText);
}
void CCmdUI::SetMenuItems(const std::vector<CString>& texts) {
    m_menuItems = texts;
}

void CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    m_bEnableChanged = FALSE;
    BOOL bHandled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // A handler may call Enable and still pass the item on, so that OnCmdMsg returns FALSE;
    // m_bEnableChanged keeps its choice from being overwritten below.
    if (bHandled || !bDisableIfNoHndler || m_bEnableChanged)
        return;
    // No update handler: the item is enabled exactly when some target handles the command.
    AFX_CMDHANDLERINFO info;
    Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &info));
}
