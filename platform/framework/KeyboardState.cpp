#include "platform/framework/KeyboardState.h"

#include <QGuiApplication>

#ifdef VELLUM_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace {

#ifdef VELLUM_HAVE_X11
const char* IndicatorName(int nVirtKey) {
    switch (nVirtKey) {
    case VK_CAPITAL:
        return "Caps Lock";
    case VK_NUMLOCK:
        return "Num Lock";
    case VK_SCROLL:
        return "Scroll Lock";
    default:
        return nullptr;
    }
}

// Qt's own connection to the X server. Only Qt's is used: it lives as long as
// the application, and a connection of our own could outlive its server.
Display* QtDisplay() {
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return pX11 ? pX11->display() : nullptr;
}

bool IsIndicatorOn(Display* pDisplay, const char* pszName) {
    Atom atom = XInternAtom(pDisplay, pszName, True);
    if (atom == None)
        return false;
    Bool bState = False;
    if (!XkbGetNamedIndicator(pDisplay, atom, nullptr, &bState, nullptr, nullptr))
        return false;
    return bState;
}
#endif

} // namespace

INT16 GetKeyState(int nVirtKey) {
#ifdef VELLUM_HAVE_X11
    const char* pszName = IndicatorName(nVirtKey);
    Display* pDisplay = pszName ? QtDisplay() : nullptr;
    if (pDisplay && IsIndicatorOn(pDisplay, pszName))
        return 1;
#else
    (void)nVirtKey;
#endif
    return 0;
}
