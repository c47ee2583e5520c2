/*
 * Keeps a table of window classes and gives their traits to windows. AfxRegisterWndClass finds or
 * adds a class and returns its name, by which AfxApplyWndClass later sets up the client widget's
 * background, icon and resize behaviour. It also installs a filter there that turns Qt paint
 * events into WM_PAINT. While that message is handled, the filter's painter is listed in
 * PaintsInProgress, where AfxGetPaintingPainter finds it.
 */
#include "platform/framework/WndClass.h"

#include "platform/framework/Wnd.h"
#include "platform/gdi/GdiHandle.h"
#include "platform/gdi/IconHandle.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace {

struct RegisteredClass {
    std::string strName;
    WNDCLASS wc;
};

// Each entry has its own allocation because callers keep pointers to its name and traits. Those
// must stay valid when the vector grows and moves its elements.
std::vector<std::unique_ptr<RegisteredClass>>& Classes() {
    static std::vector<std::unique_ptr<RegisteredClass>> classes;
    return classes;
}

// The painters live on the stack of eventFilter, so an entry is valid only while its WM_PAINT is
// being handled.
std::map<CWnd*, QPainter*>& PaintsInProgress() {
    static std::map<CWnd*, QPainter*> paints;
    return paints;
}

// Delivers the client area's paint requests to the window as WM_PAINT, with
// a painter open on the area for as long as the handler runs.
class CWndPaintFilter : public QObject {
public:
    // The client widget is the parent, so Qt deletes the filter together with it.
    CWndPaintFilter(CWnd* pWnd, QWidget* pClient) : QObject(pClient), m_pWnd(pWnd) {}

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() != QEvent::Paint || !CWnd::FromHandle(m_pWnd->m_hWnd))
            return false;
        QPainter painter(static_cast<QWidget*>(pWatched));
        PaintsInProgress()[m_pWnd] = &painter;
        m_pWnd->SendMessage(WM_PAINT);
        PaintsInProgress().erase(m_pWnd);
        // Stops the event here, so the widget's own painting does not run over what the handler
        // drew.
        return true;
    }

private:
    CWnd* m_pWnd;
};

// A COLORREF has red in its lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128,
// blue 255.
QColor BrushColor(HBRUSH hBrush) {
    const COLORREF cr = hBrush->logBrush.lbColor;
    return QColor(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

} // namespace

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // Classes are the same when all four traits match. Handles are compared, not contents, so two
    // brushes of one colour make two classes.
    for (const auto& pClass : Classes()) {
        const WNDCLASS& wc = pClass->wc;
        if (wc.style == nClassStyle && wc.hCursor == hCursor && wc.hbrBackground == hbrBackground &&
            wc.hIcon == hIcon)
            return pClass->strName.c_str();
    }
    auto pClass = std::make_unique<RegisteredClass>();
    // Entries are not removed, so the count plus one is a fresh number; the first class is
    // "Afx:1".
    pClass->strName = "Afx:" + std::to_string(Classes().size() + 1);
    pClass->wc = WNDCLASS{nClassStyle, hCursor, hbrBackground, hIcon};
    Classes().push_back(std::move(pClass));
    return Classes().back()->strName.c_str();
}

const WNDCLASS* AfxFindWndClass(LPCSTR lpszClassName) {
    for (const auto& pClass : Classes())
        if (lpszClassName && pClass->strName == lpszClassName)
            return &pClass->wc;
    return nullptr;
}

void AfxApplyWndClass(CWnd* pWnd, LPCSTR lpszClassName) {
    const WNDCLASS* pClass = AfxFindWndClass(lpszClassName);
    QWidget* pClient = pWnd->GetClientWidget();
    if (!pClass || !pClient)
        return;
    if (pClass->hbrBackground) {
        QPalette palette = pClient->palette();
        palette.setColor(QPalette::Window, BrushColor(pClass->hbrBackground));
        pClient->setPalette(palette);
        // Qt paints the palette's window colour behind the widget only with this switched on.
        pClient->setAutoFillBackground(true);
    }
    if (pClass->hIcon && pWnd->GetWidget())
        pWnd->GetWidget()->setWindowIcon(QIcon(QPixmap::fromImage(pClass->hIcon->image)));
    // Without the redraw styles only the newly uncovered part of a resized
    // window is painted.
    pClient->setAttribute(Qt::WA_StaticContents, !(pClass->style & (CS_HREDRAW | CS_VREDRAW)));
    pClient->installEventFilter(new CWndPaintFilter(pWnd, pClient));
}

QPainter* AfxGetPaintingPainter(CWnd* pWnd) {
    auto it = PaintsInProgress().find(pWnd);
    return it == PaintsInProgress().end() ? nullptr : it->second;
}
