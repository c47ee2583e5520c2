#include "oleserver/InPlaceFrame.h"

#include "resources/ResourceIds.h"
#include "resources/Resources.h"

IMPLEMENT_DYNCREATE(CInPlaceFrame, COleIPFrameWnd)

BEGIN_MESSAGE_MAP(CInPlaceFrame, COleIPFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

CInPlaceFrame::CInPlaceFrame() = default;
CInPlaceFrame::~CInPlaceFrame() = default;

int CInPlaceFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (COleIPFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndIPResizeBar.Create(this, WS_CHILD | WS_VISIBLE, AFX_IDW_RESIZE_BAR))
        return -1;
    return 0;
}

// The toolbar goes into the container's frame, hidden until the in-place
// user interface shows; the document window argument is not needed.
BOOL CInPlaceFrame::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd*) {
    if (!m_wndIPToolBar.Create(pWndFrame, WS_CHILD | CBRS_TOP, AFX_IDW_TOOLBAR))
        return FALSE;
    const ToolBarLayout& layout = VellumInPlaceToolBar();
    if (!m_wndIPToolBar.LoadBitmap(layout.nIDBitmap))
        return FALSE;
    if (!m_wndIPToolBar.SetButtons(layout.buttons.data(), static_cast<int>(layout.buttons.size())))
        return FALSE;
    // The toolbar's commands and their states go through the editor, not the container.
    m_wndIPToolBar.SetOwner(this);
    return TRUE;
}
