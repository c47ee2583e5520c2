#pragma once
// The base of the bars along a frame's edges (the toolbar and the status
// bar). A bar lives in its frame's layout, above or below the frame's
// client area, and at each idle update (after input, when the message queue
// has emptied) it asks the frame's command route for the state of its items,
// as the menus do when they open.

#include "platform/framework/Wnd.h"

// Bar styles: which edge the bar sits on and which of its edges has a border.
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    // Shown or hidden by its own choice, whether or not the frame is visible.
    BOOL IsVisible() const;
    DWORD GetBarStyle() const { return m_dwBarStyle; }

    // The frame whose command route gets the bar's commands and decides the
    // state of its items: the owner when it is a frame, else the parent frame.
    CFrameWnd* GetCommandTarget() const;

    // Asks pTarget's command route for the state of every item of the bar.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

protected:
    // Makes the bar as a child of the frame and places it in the frame's layout.
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    QWidget* CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) override;
    // The widget that draws the bar; made by each kind of bar.
    virtual QWidget* CreateBarWidget(QWidget* pParentWidget) = 0;

    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    DWORD m_dwBarStyle = 0;
};
