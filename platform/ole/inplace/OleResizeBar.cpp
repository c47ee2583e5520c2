/*
 * Draws the sizing border and turns mouse drags on it into a new rectangle. The widget passes its
 * events to the bar, which finds the handle on the press, resizes the frame's window on each move
 * and reports the result to its owner on release. m_nTrackHandle is the drag's state: while it is
 * hitNothing, moves and releases are ignored. The start rectangles are valid only during a drag.
 */
#include "platform/ole/inplace/OleResizeBar.h"

#include "platform/framework/BarWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(COleResizeBar, CControlBar)

namespace {

// The smallest object the handles leave, inside the border.
constexpr int cxMinObject = 16;

class ResizeBarWidget : public CBarWidget<COleResizeBar> {
public:
    ResizeBarWidget(COleResizeBar* pBar, QWidget* pParent) : CBarWidget(pBar, pParent) {
        // Without tracking, moves arrive only while a button is down, and the cursor would not
        // change over a handle.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (COleResizeBar* pBar = Bar())
            pBar->DrawBar(painter);
    }
    void mousePressEvent(QMouseEvent* pEvent) override {
        // The local point finds the handle; the drag itself uses global points, because the window
        // may move under the mouse.
        if (COleResizeBar* pBar = Bar(); pBar && pEvent->button() == Qt::LeftButton)
            pBar->OnButtonDown(pEvent->position().toPoint(), pEvent->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* pEvent) override {
        COleResizeBar* pBar = Bar();
        if (!pBar)
            return;
        setCursor(CursorAt(pBar->HitTest(pEvent->position().toPoint())));
        if (pEvent->buttons() & Qt::LeftButton)
            pBar->OnMouseMove(pEvent->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* pEvent) override {
        if (COleResizeBar* pBar = Bar(); pBar && pEvent->button() == Qt::LeftButton)
            pBar->OnButtonUp(pEvent->globalPosition().toPoint());
    }

private:
    static Qt::CursorShape CursorAt(int nHandle) {
        switch (nHandle) {
        case COleResizeBar::hitTopLeft:
        case COleResizeBar::hitBottomRight:
            return Qt::SizeFDiagCursor;
        case COleResizeBar::hitTopRight:
        case COleResizeBar::hitBottomLeft:
            return Qt::SizeBDiagCursor;
        case COleResizeBar::hitTop:
        case COleResizeBar::hitBottom:
            return Qt::SizeVerCursor;
        case COleResizeBar::hitLeft:
        case COleResizeBar::hitRight:
            return Qt::SizeHorCursor;
        default:
            return Qt::ArrowCursor;
        }
    }
};

} // namespace

COleResizeBar::COleResizeBar() = default;
COleResizeBar::~COleResizeBar() = default;

BOOL COleResizeBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateBar(pParentWnd, dwStyle, nID);
}

// The bar is not one of the bars along the frame's edges: it is a plain
// child of the client area, beneath the view.
QWidget* COleResizeBar::CreateWidget(QWidget* pParentWidget, const CREATESTRUCT&) {
    QWidget* pWidget = CreateBarWidget(pParentWidget);
    if (pParentWidget)
        pWidget->setGeometry(pParentWidget->rect());
    pWidget->lower();
    return pWidget;
}

QWidget* COleResizeBar::CreateBarWidget(QWidget* pParentWidget) {
    return new ResizeBarWidget(this, pParentWidget);
}

// The tables give each handle its column and row: 0 for left or top, 1 for the middle, 2 for right
// or bottom. In a 212 by 162 bar hitRight has column 2 and row 1, so its square starts at
// (206,78). QRect's right() and bottom() are the last pixel inside, hence the + 1. nHandle must
// not be hitNothing, which would index before the tables.
QRect COleResizeBar::GetHandleRect(int nHandle) const {
    QRect rc = m_pWidget ? m_pWidget->rect() : QRect();
    int xMid = rc.left() + (rc.width() - cxBorder) / 2;
    int yMid = rc.top() + (rc.height() - cxBorder) / 2;
    int xRight = rc.right() + 1 - cxBorder;
    int yBottom = rc.bottom() + 1 - cxBorder;
    static constexpr int kColumn[] = {0, 2, 2, 0, 1, 2, 1, 0};
    static constexpr int kRow[] = {0, 0, 2, 2, 0, 1, 2, 1};
    int x[] = {rc.left(), xMid, xRight};
    int y[] = {rc.top(), yMid, yBottom};
    return QRect(x[kColumn[nHandle]], y[kRow[nHandle]], cxBorder, cxBorder);
}

int COleResizeBar::HitTest(const QPoint& point) const {
    for (int nHandle = hitTopLeft; nHandle <= hitLeft; ++nHandle)
        if (GetHandleRect(nHandle).contains(point))
            return nHandle;
    return hitNothing;
}

QRect COleResizeBar::ResizedRect(const QRect& rc, int nHandle, const QPoint& offset) {
    int left = rc.left();
    int top = rc.top();
    int right = rc.right() + 1;
    int bottom = rc.bottom() + 1;
    // The minimum is 16 + 2 * 6 = 28 in both directions. The edge opposite the handle stays put:
    // dragging hitLeft by 200 in a bar from 0 to 212 stops the left edge at 212 - 28 = 184.
    constexpr int cxMin = cxMinObject + 2 * cxBorder;
    bool bLeft = nHandle == hitTopLeft || nHandle == hitBottomLeft || nHandle == hitLeft;
    bool bRight = nHandle == hitTopRight || nHandle == hitBottomRight || nHandle == hitRight;
    bool bTop = nHandle == hitTopLeft || nHandle == hitTopRight || nHandle == hitTop;
    bool bBottom = nHandle == hitBottomLeft || nHandle == hitBottomRight || nHandle == hitBottom;
    if (bLeft)
        left = std::min(left + offset.x(), right - cxMin);
    if (bRight)
        right = std::max(right + offset.x(), left + cxMin);
    if (bTop)
        top = std::min(top + offset.y(), bottom - cxMin);
    if (bBottom)
        bottom = std::max(bottom + offset.y(), top + cxMin);
    return QRect(left, top, right - left, bottom - top);
}

// Black diagonal hatching in the border, the handles as black squares.
void COleResizeBar::DrawBar(QPainter& painter) const {
    QRect rc = m_pWidget->rect();
    painter.fillRect(rc, Qt::white);
    QRegion border = QRegion(rc).subtracted(rc.adjusted(cxBorder, cxBorder, -cxBorder, -cxBorder));
    painter.setClipRegion(border);
    // The pattern paints only its lines, so the white fill beneath shows between them; the clip
    // keeps the hatching out of the middle.
    painter.fillRect(rc, QBrush(Qt::black, Qt::BDiagPattern));
    painter.setClipping(false);
    for (int nHandle = hitTopLeft; nHandle <= hitLeft; ++nHandle)
        painter.fillRect(GetHandleRect(nHandle), Qt::black);
}

void COleResizeBar::OnButtonDown(const QPoint& point, const QPoint& globalPoint) {
    m_nTrackHandle = HitTest(point);
    if (m_nTrackHandle == hitNothing)
        return;
    m_ptTrackStart = globalPoint;
    m_rectTrackStart = m_pWidget->geometry();
    m_rectTrack = m_rectTrackStart;
    // Each move is worked out from these start values, not from the last step, so an edge held at
    // the minimum follows the mouse again as soon as it comes back.
    m_rectWindowStart = m_pWidget->window()->geometry();
}

// The frame's window follows the mouse, so that the user sees the new size
// at once; its client area is the bar's.
void COleResizeBar::OnMouseMove(const QPoint& globalPoint) {
    if (m_nTrackHandle == hitNothing)
        return;
    m_rectTrack = ResizedRect(m_rectTrackStart, m_nTrackHandle, globalPoint - m_ptTrackStart);
    QRect rectWindow = m_rectWindowStart;
    // Only the change of each edge is carried over, since the bar and the window have different
    // coordinates. Dragging hitLeft by 10 moves the window's left edge by 10 and leaves its right
    // edge where it was.
    rectWindow.adjust(m_rectTrack.left() - m_rectTrackStart.left(),
                      m_rectTrack.top() - m_rectTrackStart.top(),
                      m_rectTrack.right() - m_rectTrackStart.right(),
                      m_rectTrack.bottom() - m_rectTrackStart.bottom());
    m_pWidget->window()->setGeometry(rectWindow);
}

void COleResizeBar::OnButtonUp(const QPoint& globalPoint) {
    if (m_nTrackHandle == hitNothing)
        return;
    // The release point counts as a last move. It has to be handled before the handle is cleared,
    // as OnMouseMove returns at once without one.
    OnMouseMove(globalPoint);
    m_nTrackHandle = hitNothing;
    if (m_rectTrack == m_rectTrackStart)
        return;
    // CRect's right and bottom lie one past the last pixel, unlike QRect's.
    CRect rect(m_rectTrack.left(), m_rectTrack.top(), m_rectTrack.right() + 1,
               m_rectTrack.bottom() + 1);
    // The message carries the address of a local, which is good only until SendMessage returns, so
    // the receiver has to copy the rectangle if it keeps it.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_SIZECHILD, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&rect));
}
