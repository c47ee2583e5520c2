#pragma once
// One of our windows as an XEmbed client inside a window of another
// program, named by its X window id.
//
// Qt's X11 platform does most of the client's part of the protocol once a
// window's parent is a foreign window: it reparents the window into it,
// publishes _XEMBED_INFO, maps on XEMBED_EMBEDDED_NOTIFY, takes
// XEMBED_FOCUS_IN and XEMBED_FOCUS_OUT, and asks the embedder for the
// focus with XEMBED_REQUEST_FOCUS on a click. It never sets the X input
// focus on an embedded window itself, though, so with an embedder that does
// not give its client the focus (a container that only hands over a window)
// the keyboard would stay elsewhere: the client takes the focus when it is
// activated and when it is clicked.

#include <QtGui/qwindowdefs.h>

class QWidget;

class CXEmbedClient {
public:
    // Whether the X server knows a window of that id (false without an X server).
    static bool WindowExists(WId wid);
    // Places the widget, as a native window, inside the embedder's window at
    // the rectangle (the embedder's coordinates) and shows it. False when
    // there is no X server or no such window.
    static bool Embed(QWidget* pWidget, WId embedder, const QRect& rect);
    // Whether the widget's window is in another program's window.
    static bool IsEmbedded(QWidget* pWidget);
    // Gives the embedded widget's window the keyboard focus.
    static void TakeFocus(QWidget* pWidget);
    // Takes the widget's window out of the embedder again, hidden, so that
    // nothing of ours is left in the other program's window.
    static void Release(QWidget* pWidget);
};
