#include "platform/ole/inplace/XEmbedClient.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t* Connection() {
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return pX11 ? pX11->connection() : nullptr;
}

// A focus change the X server would refuse as older than the last one
// must carry a current time; CurrentTime is what the server accepts always.
void SetInputFocus(xcb_connection_t* pConnection, WId wid) {
    xcb_set_input_focus(pConnection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(wid),
                        XCB_CURRENT_TIME);
    xcb_flush(pConnection);
}

} // namespace

bool CXEmbedClient::IsAvailable() {
    return Connection() != nullptr;
}

bool CXEmbedClient::GetWindowSize(WId wid, int& cx, int& cy) {
    xcb_connection_t* pConnection = Connection();
    if (!pConnection || wid == 0)
        return false;
    xcb_get_geometry_reply_t* pReply = xcb_get_geometry_reply(
        pConnection, xcb_get_geometry(pConnection, static_cast<xcb_drawable_t>(wid)), nullptr);
    if (!pReply)
        return false;
    cx = pReply->width;
    cy = pReply->height;
    std::free(pReply);
    return true;
}

bool CXEmbedClient::WindowExists(WId wid) {
    int cx = 0;
    int cy = 0;
    return GetWindowSize(wid, cx, cy);
}

bool CXEmbedClient::Embed(QWidget* pWidget, WId embedder, const QRect& rect) {
    if (!WindowExists(embedder))
        return false;
    QWindow* pForeign = QWindow::fromWinId(embedder);
    if (!pForeign)
        return false;
    // Qt never destroys the other program's window, only the object that
    // stands for it here, which Release deletes.
    pWidget->setAttribute(Qt::WA_NativeWindow);
    pWidget->winId();
    pWidget->windowHandle()->setParent(pForeign);
    pWidget->setGeometry(rect);
    pWidget->show();
    return true;
}

void CXEmbedClient::TakeFocus(QWidget* pWidget) {
    xcb_connection_t* pConnection = Connection();
    if (!pConnection || !pWidget->windowHandle())
        return;
    SetInputFocus(pConnection, pWidget->winId());
    pWidget->activateWindow();
}

void CXEmbedClient::Release(QWidget* pWidget) {
    QWindow* pWindow = pWidget->windowHandle();
    if (!pWindow || !pWindow->parent())
        return;
    pWidget->hide();
    QWindow* pForeign = pWindow->parent();
    pWindow->setParent(nullptr);
    delete pForeign;
}
