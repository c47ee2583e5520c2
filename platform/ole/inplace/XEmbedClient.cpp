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
    pWidget->winId();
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
