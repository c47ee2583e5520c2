#pragma once
// The widget of a bar (tool bar, status bar, resize bar): it draws for its
// window object and passes the mouse on. A destroyed window's widget is
// deleted only once the events in hand have been handled, so events can
// still come after its object is gone: from then on they reach nothing.

#include "platform/framework/Wnd.h"

#include <QWidget>

template <class TBar> class CBarWidget : public QWidget {
public:
    CBarWidget(TBar* pBar, QWidget* pParent) : QWidget(pParent), m_pBar(pBar) {}

protected:
    // The bar while it holds this widget, else nullptr.
    TBar* Bar() const {
        const auto hWnd = reinterpret_cast<HWND>(const_cast<CBarWidget*>(this));
        return CWnd::FromHandle(hWnd) == m_pBar ? m_pBar : nullptr;
    }

private:
    TBar* m_pBar;
};
