#pragma once
// One of our windows as an XEmbed client inside a window of another program,
// named by its X window id. Qt's X11 platform already does the client's part
// of the protocol once a window's parent is a foreign window: it reparents
// the window, publishes _XEMBED_INFO, maps on XEMBED_EMBEDDED_NOTIFY, takes
// XEMBED_FOCUS_IN and XEMBED_FOCUS_OUT, and asks the embedder for the focus
// with XEMBED_REQUEST_FOCUS on a click. It never sets the X input focus on an
// embedded window, though, and an embedder that neither gives the focus to
// its client nor forwards keys to it would leave the keyboard elsewhere: the
// client takes the focus itself when it is activated and when it is clicked.

#include <QtGui/qwindowdefs.h>

class QRect;
class QWidget;

class CXEmbedClient {
public:
    // Whether the program runs on an X server (and not, say, offscreen).
    static bool IsAvailable();
    // Whether the X server knows a window of that id.
    static bool WindowExists(WId wid);
    // The size of a window, or an empty size when there is none of that id.
    static bool GetWindowSize(WId wid, int& cx, int& cy);
    // Places the widget, as a native window, inside the embedder's window at
    // the rectangle (the embedder's coordinates) and shows it. FALSE when
    // there is no X server or no such window.
    static bool Embed(QWidget* pWidget, WId embedder, const QRect& rect);
    // Gives the widget's window the keyboard focus and makes it Qt's active window.
    static void TakeFocus(QWidget* pWidget);
    // Takes the widget's window out of the embedder again, hidden, so that
    // destroying it later does not touch the other program's window.
    static void Release(QWidget* pWidget);
};
