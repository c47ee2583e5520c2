/*
 * Carries the show state of document windows from one window to the next and between runs. OnSize
 * records the state, ActivateFrame applies it to later windows, and LoadShowCmd and SaveShowCmd
 * exchange it with the profile. Loading has to come before the first window is activated for the
 * stored state to reach it.
 */
#include "docview/PadFrame.h"

#include "platform/framework/WinApp.h"

namespace {
const char szSettings[] = "Settings";
const char szShowCmd[] = "ShowCmd";
} // namespace

INT16 g_nShowCmd = SW_SHOWMAXIMIZED;
INT16 g_nShowCmdLoaded = SW_SHOWMAXIMIZED;

void LoadShowCmd() {
    // The current value is the default, so a missing key leaves windows maximized.
    g_nShowCmd = static_cast<INT16>(AfxGetApp()->GetProfileInt(szSettings, szShowCmd, g_nShowCmd));
    g_nShowCmdLoaded = g_nShowCmd;
}

void SaveShowCmd() {
    if (g_nShowCmd == g_nShowCmdLoaded)
        return;
    AfxGetApp()->WriteProfileInt(szSettings, szShowCmd, g_nShowCmd);
    g_nShowCmdLoaded = g_nShowCmd;
}

IMPLEMENT_DYNCREATE(CPadFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CPadFrame, CMDIChildWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CPadFrame::CPadFrame() = default;

CPadFrame::~CPadFrame() = default;

void CPadFrame::ActivateFrame(int nCmdShow) {
    // -1 means the caller asks for no particular state.
    if (nCmdShow == -1)
        nCmdShow = g_nShowCmd;
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

// Only a visible window counts, so the sizes that arrive while a window is
// being created change nothing; minimizing never counts.
void CPadFrame::OnSize(UINT nType, int cx, int cy) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    if (!IsWindowVisible())
        return;
    if (nType == SIZE_RESTORED)
        g_nShowCmd = SW_SHOWNORMAL;
    else if (nType == SIZE_MAXIMIZED)
        g_nShowCmd = SW_SHOWMAXIMIZED;
}
