#pragma once
// The server's end of the object protocol (org.compound.Embedding.xml): the
// factories' bus names, the items as objects on the bus, the holds that
// containers have on them, and the notices and site calls that go out.
// Calls arrive through the message loop on the one user-interface thread.

#include "platform/system/CString.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <map>
#include <memory>
#include <vector>

class COleObjectFactory;
class COleServerItem;
class QDBusServiceWatcher;

class CObjectServer : public QDBusVirtualObject {
public:
    static CObjectServer& Get();
    ~CObjectServer() override;

    // Claims the factory's bus name; FALSE when there is no session bus or
    // another program holds the name.
    bool RegisterFactory(COleObjectFactory* pFactory);
    void RevokeFactory(COleObjectFactory* pFactory);

    // The item's object path, given on first use.
    QString PathOf(COleServerItem* pItem);
    // The item goes: its path and holds with it.
    void ForgetItem(COleServerItem* pItem);
    bool IsHeld(const COleServerItem* pItem) const;

    // Notices to the containers holding the item.
    void NotifyDataChanged(COleServerItem* pItem);
    void NotifySaved(COleServerItem* pItem);
    void NotifyClosed(COleServerItem* pItem);
    void NotifyRenamed(COleServerItem* pItem, const CString& strPathName);
    void NotifyShowWindow(COleServerItem* pItem, bool bShown);
    // Asks each client site of the item to save it now, and waits for them.
    void RequestSave(COleServerItem* pItem);

    // After the current message: documents that no container holds any
    // longer and that the user does not see close, and a program started
    // for embedding ends when no document is left and the user has not
    // taken control.
    void ScheduleSweep();

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& strPath) const override;

private:
    struct Hold {
        QString strClient;
        QString strSite;
    };
    CObjectServer();

    QDBusConnection& Connection();
    QDBusMessage CallFactory(COleObjectFactory* pFactory, const QDBusMessage& message);
    QDBusMessage CallObject(COleServerItem* pItem, const QDBusMessage& message);
    QDBusMessage Introspect(const QDBusMessage& message) const;
    COleServerItem* FindItem(const QString& strPath) const;
    void AddHold(COleServerItem* pItem, const QString& strClient, const QString& strSite);
    bool DropHold(COleServerItem* pItem, const QString& strClient);
    void OnClientGone(const QString& strClient);
    void Signal(COleServerItem* pItem, const char* pszName, const QVariantList& args = {});
    void CallSites(COleServerItem* pItem, const char* pszMethod, const QVariantList& args = {});
    void Sweep();

    std::unique_ptr<QDBusConnection> m_pConnection;
    std::unique_ptr<QDBusServiceWatcher> m_pWatcher;
    bool m_bObjectsRegistered = false;
    bool m_bSweepScheduled = false;
    std::map<COleServerItem*, int> m_paths;
    std::map<COleServerItem*, std::vector<Hold>> m_holds;
    int m_nNextPath = 1;
};
