#include "app/MainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

// FIXME: the saved placement ("WindowPos") joins with the toolbar and status bar.
void CMainFrame::RestoreWindowPlacement(UINT nCmdShow) { ShowWindow(nCmdShow); }
