#pragma once
// The frame that holds a document's edit view while a container has it
// active in place: the framework's in-place frame with a resize bar around
// the object and the editor's own toolbar in the container's frame window.

#include "platform/framework/ToolBar.h"
#include "platform/ole/inplace/OleIPFrameWnd.h"
#include "platform/ole/inplace/OleResizeBar.h"

class CInPlaceFrame : public COleIPFrameWnd {
    DECLARE_DYNCREATE(CInPlaceFrame)
public:
    CInPlaceFrame();
    ~CInPlaceFrame() override;

    CToolBar m_wndIPToolBar;
    COleResizeBar m_wndIPResizeBar;

protected:
    BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
