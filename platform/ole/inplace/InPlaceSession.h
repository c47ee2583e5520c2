#pragma once
// One in-place activation asked for over the bus: the container's windows
// and rectangles as it gave them, and its in-place site
// (org.compound.InPlaceSite) on the caller's connection, which hears of
// the room the toolbar takes, resizing and the end of the activation.

#include "platform/ole/inplace/OleInPlaceSite.h"

#include <QDBusConnection>
#include <QString>

#include <functional>

class COleIPFrameWnd;

class CInPlaceSession : public COleInPlaceSite {
public:
    struct Request {
        WId window = 0;
        WId frame = 0;
        CRect rectPos;
        CRect rectBorder;
        QString strCaller; // the caller's bus name
        QString strSite;   // its site's path, "/" for none
    };
    // onEnd runs (after the current message) when the object ends the
    // activation itself.
    CInPlaceSession(const QDBusConnection& connection, const Request& request,
                    std::function<void()> onEnd);
    ~CInPlaceSession() override;

    WId GetWindow() const override { return m_request.window; }
    WId GetFrameWindow() const override { return m_request.frame; }
    CRect GetPosRect() const override { return m_request.rectPos; }
    BOOL GetBorder(CRect& rcBorder) override;
    BOOL SetBorderSpace(const CRect* pWidths) override;
    void OnPosRectChange(const CRect& rcPos) override;
    void OnDeactivateRequest() override;

    const QString& GetCaller() const { return m_request.strCaller; }
    // Tells the site that the activation ended.
    void NotifyDeactivated();

private:
    void CallSite(const char* pszMethod, const QVariantList& args = {});

    QDBusConnection m_connection;
    Request m_request;
    std::function<void()> m_onEnd;
};
