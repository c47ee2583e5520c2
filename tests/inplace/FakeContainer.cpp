/*
 * Plays the container's side of in-place activation with real X windows and answers the object's
 * questions about them. The object asks for the window and the border, then reports back through
 * SetBorderSpace, and the tests read the recorded calls. Two helpers query the X server directly,
 * so that a test sees the actual window tree and not Qt's view of it.
 */
#include "tests/inplace/FakeContainer.h"

#include <QApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

FakeContainer::FakeContainer(bool bFrame)
    : m_pFrame(std::make_unique<QWidget>()), m_bFrame(bFrame) {
    m_pFrame->setAttribute(Qt::WA_NativeWindow);
    m_pFrame->setGeometry(0, 0, 600, 400);
    m_pDocArea = new QWidget(m_pFrame.get());
    m_pDocArea->setAttribute(Qt::WA_NativeWindow);
    // Leaves 60 pixels at the top: 20 for the menu bar and 40 for an object's tools.
    m_pDocArea->setGeometry(0, 60, 600, 340);
    m_pFrame->show();
    QApplication::processEvents();
}

FakeContainer::~FakeContainer() = default;

WId FakeContainer::GetWindow() const {
    return m_pDocArea->winId();
}

WId FakeContainer::GetFrameWindow() const {
    return m_bFrame ? m_pFrame->winId() : 0;
}

BOOL FakeContainer::GetBorder(CRect& rcBorder) {
    if (!m_bFrame)
        return FALSE;
    rcBorder = CRect(0, cyMenu, m_pFrame->width(), m_pFrame->height());
    return TRUE;
}

BOOL FakeContainer::SetBorderSpace(const CRect* pWidths) {
    // A null pointer gives the room back and is recorded as an empty optional, which keeps it
    // distinct from widths of zero.
    m_borderSpace.push_back(pWidths ? std::optional<CRect>(*pWidths) : std::nullopt);
    return m_bFrame;
}

namespace {
xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}
} // namespace

WId XParentOf(WId wid) {
    xcb_query_tree_reply_t* pReply = xcb_query_tree_reply(
        Connection(), xcb_query_tree(Connection(), static_cast<xcb_window_t>(wid)), nullptr);
    WId parent = pReply ? pReply->parent : 0;
    std::free(pReply);
    return parent;
}

std::vector<WId> XChildrenOf(WId wid) {
    std::vector<WId> children;
    xcb_query_tree_reply_t* pReply = xcb_query_tree_reply(
        Connection(), xcb_query_tree(Connection(), static_cast<xcb_window_t>(wid)), nullptr);
    if (!pReply)
        return children;
    // The array lies inside the reply, so the ids are copied out before the reply is freed.
    xcb_window_t* pChildren = xcb_query_tree_children(pReply);
    for (int i = 0; i < xcb_query_tree_children_length(pReply); ++i)
        children.push_back(pChildren[i]);
    std::free(pReply);
    return children;
}
