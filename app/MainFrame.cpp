#include "app/MainFrame.h"

#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include "platform/framework/AfxRes.h"
#include "platform/framework/Ctl3d.h"
#include "platform/framework/WinApp.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_SYSCOLORCHANGE()
ON_COMMAND(ID_VIEW_TOOLBAR_REGULAR, OnToolBarRegular)
ON_COMMAND(ID_VIEW_TOOLBAR_EXTENDED, OnToolBarExtended)
ON_COMMAND(ID_VIEW_TOOLBAR_SMALL, OnToolBarSmall)
END_MESSAGE_MAP()

namespace {

// The message pane, then the keyboard indicators.
constexpr UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                               ID_INDICATOR_SCRL};

constexpr const char szSettings[] = "Settings";
constexpr const char szToolBarSize[] = "TBSize";
constexpr const char szWindowPos[] = "WindowPos";
constexpr const char szPlacementFormat[] = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";

} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_nToolBarSize = static_cast<INT16>(AfxGetApp()->GetProfileInt(szSettings, szToolBarSize, 0));

    // A toolbar that cannot be made or loaded leaves the frame without one.
    m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR);
    if (m_nToolBarSize < 0 || m_nToolBarSize > 2)
        m_nToolBarSize = 1;
    LoadToolBarLayout(m_nToolBarSize);

    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(indicators, sizeof indicators / sizeof indicators[0]))
        return -1;
    m_fontStatusBar.CreateFont(8, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    m_wndStatusBar.SetFont(&m_fontStatusBar, TRUE);

    // The message pane stretches over the width the indicators leave, and
    // gets a border: the default style of that pane has none.
    UINT nID, nStyle;
    int cxWidth;
    m_wndStatusBar.GetPaneInfo(0, nID, nStyle, cxWidth);
    m_wndStatusBar.SetPaneInfo(0, nID, SBPS_STRETCH, cxWidth);
    return 0;
}

void CMainFrame::LoadToolBarLayout(int nSize) {
    const ToolBarLayout& layout = VellumToolBars()[static_cast<size_t>(nSize)];
    m_wndToolBar.LoadBitmap(layout.nIDBitmap);
    m_wndToolBar.SetButtons(layout.buttons.data(), static_cast<int>(layout.buttons.size()));
}

// All three layouts have the same height, so the frame's layout stays.
void CMainFrame::SetToolBarSize(INT16 nSize) {
    LoadToolBarLayout(nSize);
    m_wndToolBar.Invalidate(TRUE);
    m_nToolBarSize = nSize;
}

void CMainFrame::OnToolBarRegular() {
    SetToolBarSize(1);
}

void CMainFrame::OnToolBarExtended() {
    SetToolBarSize(2);
}

void CMainFrame::OnToolBarSmall() {
    SetToolBarSize(0);
}

// Both settings are written before the framework's close, which may still
// be cancelled at a save prompt.
void CMainFrame::OnClose() {
    AfxGetApp()->WriteProfileInt(szSettings, szToolBarSize, m_nToolBarSize);
    WINDOWPLACEMENT wp;
    wp.length = sizeof wp;
    if (GetWindowPlacement(&wp)) {
        wp.flags = 0;
        if (IsZoomed())
            wp.flags |= WPF_RESTORETOMAXIMIZED;
        SaveWindowPlacement(wp);
    }
    CMDIFrameWnd::OnClose();
}

void CMainFrame::SaveWindowPlacement(const WINDOWPLACEMENT& wp) {
    char szBuffer[68];
    std::snprintf(szBuffer, sizeof szBuffer, szPlacementFormat, wp.flags, wp.showCmd,
                  wp.ptMinPosition.x, wp.ptMinPosition.y, wp.ptMaxPosition.x, wp.ptMaxPosition.y,
                  wp.rcNormalPosition.left, wp.rcNormalPosition.top, wp.rcNormalPosition.right,
                  wp.rcNormalPosition.bottom);
    AfxGetApp()->WriteProfileString(szSettings, szWindowPos, szBuffer);
}

// No value is range-tested: a position off the screen goes to the system as it is.
BOOL CMainFrame::LoadWindowPlacement(WINDOWPLACEMENT& wp) {
    CString strBuffer = AfxGetApp()->GetProfileString(szSettings, szWindowPos);
    if (strBuffer.IsEmpty())
        return FALSE;
    unsigned int nFlags, nShowCmd;
    int nMinX, nMinY, nMaxX, nMaxY, nLeft, nTop, nRight, nBottom;
    int nRead = std::sscanf(strBuffer, szPlacementFormat, &nFlags, &nShowCmd, &nMinX, &nMinY,
                            &nMaxX, &nMaxY, &nLeft, &nTop, &nRight, &nBottom);
    if (nRead != 10)
        return FALSE;
    wp.length = sizeof wp;
    wp.flags = static_cast<UINT>(nFlags);
    wp.showCmd = static_cast<UINT>(nShowCmd);
    wp.ptMinPosition = POINT{static_cast<INT16>(nMinX), static_cast<INT16>(nMinY)};
    wp.ptMaxPosition = POINT{static_cast<INT16>(nMaxX), static_cast<INT16>(nMaxY)};
    wp.rcNormalPosition = RECT{static_cast<INT16>(nLeft), static_cast<INT16>(nTop),
                               static_cast<INT16>(nRight), static_cast<INT16>(nBottom)};
    return TRUE;
}

void CMainFrame::RestoreWindowPlacement(UINT nCmdShow) {
    WINDOWPLACEMENT wp;
    if (!LoadWindowPlacement(wp)) {
        ShowWindow(nCmdShow);
        return;
    }
    // A saved state that hides the window would start the editor with no
    // window at all: it is restored as normal instead.
    if (wp.showCmd == SW_HIDE)
        wp.showCmd = SW_SHOWNORMAL;
    if (nCmdShow != SW_SHOWNORMAL)
        wp.showCmd = nCmdShow;
    SetWindowPlacement(&wp);
    ShowWindow(wp.showCmd);
}

void CMainFrame::OnSysColorChange() {
    CMDIFrameWnd::OnSysColorChange();
    Ctl3dColorChange();
}
