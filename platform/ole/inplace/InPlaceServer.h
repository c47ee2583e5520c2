#pragma once
// The server's end of in-place activation (org.compound.InPlace.xml): the
// calls of org.compound.InPlaceObject on an object's path, one activation
// per document at a time, each with the in-place frame it made.

#include "platform/framework/WinUser.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <map>
#include <memory>

class CInPlaceSession;
class COleIPFrameWnd;
class COleServerDoc;
class COleServerItem;
class QDBusServiceWatcher;

inline constexpr char kInPlaceObjectInterface[] = "org.compound.InPlaceObject";

class CInPlaceServer {
public:
    static CInPlaceServer& Get();

    QDBusMessage Call(COleServerItem* pItem, const QDBusMessage& message,
                      const QDBusConnection& connection);
    // The element of org.compound.InPlaceObject for introspection.
    static QString InterfaceXml();

    // The frame of the document's activation, or nullptr.
    COleIPFrameWnd* GetFrame(COleServerDoc* pDoc) const;
    // Ends the document's activation, if it has one, and tells the site.
    void Deactivate(COleServerDoc* pDoc);

private:
    struct Activation {
        std::unique_ptr<CInPlaceSession> pSession;
        HWND hWndFrame = nullptr; // by handle: the document may close the frame first
    };
    CInPlaceServer();
    ~CInPlaceServer();

    QDBusMessage Activate(COleServerItem* pItem, const QDBusMessage& message,
                          const QDBusConnection& connection);
    QDBusMessage GetMenu(COleServerDoc* pDoc, const QDBusMessage& message) const;
    QDBusMessage GetCommandStates(COleServerDoc* pDoc, const QDBusMessage& message) const;
    void OnCallerGone(const QString& strCaller);

    std::map<COleServerDoc*, Activation> m_activations;
    std::unique_ptr<QDBusServiceWatcher> m_pWatcher;
};
