#include "platform/ole/inplace/XEmbedClient.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

xcb_connection_t* Connection() {
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return pX11 ? pX11->connection() : nullptr;
}

// The window's visual and colormap, or nothing when the window is gone.
std::optional<std::pair<xcb_visualid_t, xcb_colormap_t>> VisualAndColormap(xcb_connection_t* pConnection,
                                                                        xcb_window_t window) {
    xcb_get_window_attributes_reply_t* pReply = xcb_get_window_attributes_reply(
        pConnection, xcb_get_window_attributes(pConnection, window), nullptr);
    if (!pReply)
        return std::nullopt;
    std::pair<xcb_visualid_t, xcb_colormap_t> result{pReply->visual, pReply->colormap};
    std::free(pReply);
    return result;
}

// Qt gives every window of ours a colormap of our own, which the X server
// leaves uninstalled. Inside another program's window, what we draw then
// stays off the screen wherever one of our own windows lies under the
// embedder: the window shows black there. Drawing with the
// embedder's colormap, which must be of the same visual, shows it at once.
void UseEmbeddersColormap(xcb_connection_t* pConnection, xcb_window_t window,
                          xcb_window_t embedder) {
    const auto ours = VisualAndColormap(pConnection, window);
    const auto theirs = VisualAndColormap(pConnection, embedder);
    if (!ours || !theirs || ours->first != theirs->first || theirs->second == XCB_NONE)
        return;
    const uint32_t values[] = {theirs->second};
    xcb_change_window_attributes(pConnection, window, XCB_CW_COLORMAP, values);
}

} // namespace

bool CXEmbedClient::WindowExists(WId wid) {
    xcb_connection_t* pConnection = Connection();
    if (!pConnection || wid == 0)
        return false;
    xcb_get_geometry_reply_t* pReply = xcb_get_geometry_reply(
        pConnection, xcb_get_geometry(pConnection, static_cast<xcb_drawable_t>(wid)), nullptr);
    std::free(pReply);
    return pReply != nullptr;
}

// Qt never destroys the other program's window, only the object that
// stands for it here, which Release deletes.
bool CXEmbedClient::Embed(QWidget* pWidget, WId embedder, const QRect& rect) {
    if (!WindowExists(embedder))
        return false;
    QWindow* pEmbedder = QWindow::fromWinId(embedder);
    if (!pEmbedder)
        return false;
    pWidget->setAttribute(Qt::WA_NativeWindow);
    const auto window = static_cast<xcb_window_t>(pWidget->winId());
    UseEmbeddersColormap(Connection(), window, static_cast<xcb_window_t>(embedder));
    pWidget->windowHandle()->setParent(pEmbedder);
    pWidget->setGeometry(rect);
    pWidget->show();
    return true;
}

bool CXEmbedClient::IsEmbedded(QWidget* pWidget) {
    QWindow* pWindow = pWidget->windowHandle();
    return pWindow && pWindow->parent() && pWindow->parent()->type() == Qt::ForeignWindow;
}

// The window is mapped by now (showing it waits for the X server), so the
// server accepts the focus change.
void CXEmbedClient::TakeFocus(QWidget* pWidget) {
    xcb_connection_t* pConnection = Connection();
    if (!pConnection || !IsEmbedded(pWidget))
        return;
    xcb_set_input_focus(pConnection, XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(pWidget->winId()), XCB_CURRENT_TIME);
    xcb_flush(pConnection);
}

void CXEmbedClient::Release(QWidget* pWidget) {
    if (!IsEmbedded(pWidget))
        return;
    QWindow* pEmbedder = pWidget->windowHandle()->parent();
    pWidget->hide();
    pWidget->windowHandle()->setParent(nullptr);
    delete pEmbedder;
}
