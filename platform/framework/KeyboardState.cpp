#include "platform/framework/KeyboardState.h"

#include "platform/framework/IdleTrigger.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#ifdef VELLUM_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

#include <array>
#include <cstdint>
#include <memory>

namespace {

#ifdef VELLUM_HAVE_X11
constexpr std::array<int, 3> kToggleKeys = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};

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

// The lights as the X server last told us. The server sends an event when
// they change; only then are they asked for again, so that reading them (at
// every idle update of the status bar) costs no request.
class IndicatorCache : public QAbstractNativeEventFilter {
public:
    explicit IndicatorCache(Display* pDisplay) : m_pDisplay(pDisplay) {
        int nOpcode = 0, nErrorBase = 0, nMajor = XkbMajorVersion, nMinor = XkbMinorVersion;
        if (!XkbQueryExtension(pDisplay, &nOpcode, &m_nEventBase, &nErrorBase, &nMajor, &nMinor))
            return;
        XkbSelectEvents(pDisplay, XkbUseCoreKbd, XkbIndicatorStateNotifyMask,
                        XkbIndicatorStateNotifyMask);
        XFlush(pDisplay);
        m_bWatching = true;
        qGuiApp->installNativeEventFilter(this);
    }

    bool IsOn(int nVirtKey) {
        if (!m_bWatching)
            return IsIndicatorOn(m_pDisplay, IndicatorName(nVirtKey));
        if (m_bStale) {
            for (std::size_t i = 0; i < kToggleKeys.size(); ++i)
                m_states[i] = IsIndicatorOn(m_pDisplay, IndicatorName(kToggleKeys[i]));
            m_bStale = false;
        }
        for (std::size_t i = 0; i < kToggleKeys.size(); ++i)
            if (kToggleKeys[i] == nVirtKey)
                return m_states[i];
        return false;
    }

    // An XKB event has the extension's event code in its first byte (the
    // top bit marks a sent event) and its kind in the second.
    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* pBytes = static_cast<const std::uint8_t*>(pMessage);
        if ((pBytes[0] & 0x7F) == m_nEventBase && pBytes[1] == XkbIndicatorStateNotify) {
            m_bStale = true;
            AfxRequestIdle();
        }
        return false;
    }

private:
    Display* m_pDisplay;
    int m_nEventBase = -1;
    bool m_bWatching = false;
    bool m_bStale = true;
    std::array<bool, kToggleKeys.size()> m_states = {};
};

// Made on first use, for the application's display.
IndicatorCache* Indicators() {
    static Display* pCachedDisplay = nullptr;
    static std::unique_ptr<IndicatorCache> pCache;
    Display* pDisplay = QtDisplay();
    if (!pDisplay)
        return nullptr;
    if (pDisplay != pCachedDisplay) {
        pCachedDisplay = pDisplay;
        pCache = std::make_unique<IndicatorCache>(pDisplay);
    }
    return pCache.get();
}
#endif

} // namespace

INT16 GetKeyState(int nVirtKey) {
#ifdef VELLUM_HAVE_X11
    if (!IndicatorName(nVirtKey))
        return 0;
    IndicatorCache* pIndicators = Indicators();
    if (pIndicators && pIndicators->IsOn(nVirtKey))
        return 1;
#else
    (void)nVirtKey;
#endif
    return 0;
}
