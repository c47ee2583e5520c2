#pragma once
// One object of the container's document: an embedding (its native data
// kept here) or a link (its file and item name), with the last picture the
// server gave. Calls to the server have timeouts; a server that is gone
// leaves the last picture.

#include "Registry.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QSize>

class EmbeddedObject;

// The client site the server calls back: served on the container's own connection.
class ClientSite : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.compound.ClientSite")
public:
    explicit ClientSite(EmbeddedObject* pObject);
public slots:
    void SaveObject();
    void ShowObject();
    void OnShowWindow(bool bShown);

private:
    EmbeddedObject* m_pObject;
};

class EmbeddedObject : public QObject {
    Q_OBJECT
public:
    explicit EmbeddedObject(const ObjectClass& cls);
    ~EmbeddedObject() override;

    // Each connects to the class's server (starting it when needed); false
    // with the reason in strError.
    bool Create(QString& strError);
    bool Load(const QByteArray& data, QString& strError);
    bool BindLink(const QString& strFile, const QString& strItem, QString& strError);

    // Connects again to a server (started anew when needed) from the data
    // or the link kept here.
    bool Reconnect(QString& strError);

    bool IsLink() const { return !m_strFile.isEmpty(); }
    bool IsConnected() const { return !m_strPath.isEmpty(); }
    const ObjectClass& Class() const { return m_class; }
    const QByteArray& NativeData() const { return m_native; }
    const QString& File() const { return m_strFile; }
    const QString& Item() const { return m_strItem; }
    const QByteArray& Picture() const { return m_svg; }
    void SetPicture(const QByteArray& svg) { m_svg = svg; }
    // The size the picture is shown at, in pixels at 96 per inch.
    QSize PixelSize() const;
    // Gives the object a new size in pixels (its extent) and takes its new picture.
    bool SetPixelSize(const QSize& size);
    // Where the object is on the bus, for the calls of in-place activation.
    const QString& Owner() const { return m_strOwner; }
    const QString& Path() const { return m_strPath; }

    // Asks for the picture and extent again; false when the server did not answer.
    bool Refresh();
    // Takes the embedding's native data from the server (the site's SaveObject).
    bool FetchNativeData();
    bool DoVerb(int nVerb, QString& strError);
    void Release();

signals:
    void Changed();
    // The server left the bus (it ended or was killed).
    void ServerGone();

private slots:
    void OnDataChanged();
    void OnClosed();
    void OnServerGone();

private:
    bool Connect(QString& strError);
    bool Call(const char* pszMethod, const QVariantList& args, QList<QVariant>* pResults,
              QString& strError);
    bool Adopt(const QDBusMessage& reply, QString& strError);

    ObjectClass m_class;
    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    ClientSite m_site;
    QString m_strSitePath;
    QString m_strOwner;
    QString m_strPath;
    QByteArray m_native;
    QString m_strFile;
    QString m_strItem;
    QByteArray m_svg;
    QSize m_sizeHimetric;
};
