#pragma once
// The hatched border with eight sizing handles around an object active in
// place. It lies under the view, over the whole of its frame's client
// area; the view leaves the border free. Dragging a handle resizes the
// frame as the mouse goes and, when the button comes up, tells the owner
// (the in-place frame) the new rectangle with WM_SIZECHILD.

#include "platform/framework/AfxRes.h"
#include "platform/framework/ControlBar.h"

#include <QPoint>
#include <QRect>

class QPainter;

// wParam: the bar's child-window id; lParam: the new rectangle (LPCRECT) in
// the frame's client coordinates as they were when the drag began.
constexpr UINT WM_SIZECHILD = 0x0364;

class COleResizeBar : public CControlBar {
    DECLARE_DYNAMIC(COleResizeBar)
public:
    COleResizeBar();
    ~COleResizeBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                UINT nID = AFX_IDW_RESIZE_BAR);

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

    // The width of the hatched border, which also holds the handles.
    static constexpr int cxBorder = 6;
    // The handles by number: the corners clockwise from top left, then the
    // middles of the top, right, bottom and left edges.
    enum Handle {
        hitNothing = -1,
        hitTopLeft,
        hitTopRight,
        hitBottomRight,
        hitBottomLeft,
        hitTop,
        hitRight,
        hitBottom,
        hitLeft
    };
    // The handle's square in the bar's client coordinates.
    QRect GetHandleRect(int nHandle) const;
    int HitTest(const QPoint& point) const;
    // The rectangle a drag of the handle by the offset makes of rc.
    static QRect ResizedRect(const QRect& rc, int nHandle, const QPoint& offset);

    // For the bar's widget.
    void DrawBar(QPainter& painter) const;
    void OnButtonDown(const QPoint& point, const QPoint& globalPoint);
    void OnMouseMove(const QPoint& globalPoint);
    void OnButtonUp(const QPoint& globalPoint);

protected:
    QWidget* CreateWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) override;
    QWidget* CreateBarWidget(QWidget* pParentWidget) override;

private:
    int m_nTrackHandle = hitNothing;
    QPoint m_ptTrackStart;   // global
    QRect m_rectTrackStart;  // the bar's rectangle when the drag began
    QRect m_rectWindowStart; // the frame window's geometry then
    QRect m_rectTrack;       // the bar's rectangle now, in the start coordinates
};
