#pragma once
// The main window: the frame that holds the document windows.

#include "platform/framework/MDIFrameWnd.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Applies the saved placement, if any, and shows the window.
    void RestoreWindowPlacement(UINT nCmdShow);

protected:
    DECLARE_MESSAGE_MAP()
};
