#pragma once
// The main window: the frame that holds the document windows, with the
// toolbar in three sizes at the top and the status bar with its own small
// font at the bottom. It remembers the toolbar size and its own position,
// size and state between runs.

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/StatusBar.h"
#include "platform/framework/ToolBar.h"
#include "platform/gdi/Font.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Reads "Settings", "WindowPos" into the record; FALSE, with the record
    // untouched, unless it holds ten numbers.
    BOOL LoadWindowPlacement(WINDOWPLACEMENT& wp);
    // Writes the record as "Settings", "WindowPos".
    void SaveWindowPlacement(const WINDOWPLACEMENT& wp);
    // Applies the saved placement, if any, and shows the window; a show
    // command other than SW_SHOWNORMAL replaces the saved one.
    void RestoreWindowPlacement(UINT nCmdShow);

protected:
    CFont m_fontStatusBar;
    INT16 m_nToolBarSize = 0; // 0 Small, 1 Regular, 2 Extended
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnSysColorChange();
    void OnToolBarRegular();
    void OnToolBarExtended();
    void OnToolBarSmall();
    DECLARE_MESSAGE_MAP()

private:
    // Loads the bitmap and the buttons of the layout of that size.
    void LoadToolBarLayout(int nSize);
    void SetToolBarSize(INT16 nSize);
};
