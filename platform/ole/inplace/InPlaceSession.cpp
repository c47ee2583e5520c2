#include "platform/ole/inplace/InPlaceSession.h"

#include <QDBusMessage>
#include <QTimer>

namespace {
constexpr char kSiteInterface[] = "org.compound.InPlaceSite";
} // namespace

CInPlaceSession::CInPlaceSession(const QDBusConnection& connection, const Request& request,
                                 std::function<void()> onEnd)
    : m_connection(connection), m_request(request), m_onEnd(std::move(onEnd)) {}

CInPlaceSession::~CInPlaceSession() = default;

BOOL CInPlaceSession::GetBorder(CRect& rcBorder) {
    if (m_request.frame == 0 || m_request.rectBorder.IsRectEmpty())
        return FALSE;
    rcBorder = m_request.rectBorder;
    return TRUE;
}

BOOL CInPlaceSession::SetBorderSpace(const CRect* pWidths) {
    CRect widths = pWidths ? *pWidths : CRect(0, 0, 0, 0);
    CallSite("SetBorderSpace",
             {int(widths.left), int(widths.top), int(widths.right), int(widths.bottom)});
    return TRUE;
}

void CInPlaceSession::OnPosRectChange(const CRect& rcPos) {
    m_request.rectPos = rcPos;
    CallSite("OnPosRectChange",
             {int(rcPos.left), int(rcPos.top), int(rcPos.right), int(rcPos.bottom)});
}

// Escape arrives in a key handler of the frame that is about to go: the
// activation ends once that handler has returned.
void CInPlaceSession::OnDeactivateRequest() {
    QTimer::singleShot(0, [onEnd = m_onEnd] { onEnd(); });
}

void CInPlaceSession::NotifyDeactivated() {
    CallSite("OnInPlaceDeactivate");
}

// The server never waits for the container, which may be waiting for it.
void CInPlaceSession::CallSite(const char* pszMethod, const QVariantList& args) {
    if (m_request.strSite.isEmpty() || m_request.strSite == "/")
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(m_request.strCaller, m_request.strSite,
                                                       kSiteInterface, pszMethod);
    call.setArguments(args);
    call.setAutoStartService(false);
    m_connection.send(call);
}
