#pragma once
// One object active in place in the container: the object's window in the
// page, its toolbar in the room at the top of the container's window, and
// the shared menu bar (the container's File and Object menus around the
// object's popups). It speaks org.compound.InPlaceObject to the server and
// serves org.compound.InPlaceSite for it.

#include <QList>
#include <QObject>
#include <QRect>

class EmbeddedObject;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

class InPlaceSite : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.compound.InPlaceSite")
public:
    explicit InPlaceSite(class InPlaceActivation* pActivation);
public slots:
    void SetBorderSpace(int nLeft, int nTop, int nRight, int nBottom);
    void OnPosRectChange(int nLeft, int nTop, int nRight, int nBottom);
    void OnInPlaceDeactivate();

private:
    InPlaceActivation* m_pActivation;
};

class InPlaceActivation : public QObject {
    Q_OBJECT
public:
    // pToolRoom: the container's widget at the top of its window that the
    // object's toolbar may take; pPage: the document area.
    InPlaceActivation(QMainWindow* pWindow, QWidget* pToolRoom, QWidget* pPage,
                      EmbeddedObject* pObject);
    ~InPlaceActivation() override;

    // Activates the object at the rectangle of the page; false with the
    // server's reason in strError.
    bool Activate(const QRect& rectPos, QString& strError);
    // Ends the activation (the container's own request).
    void Deactivate();
    EmbeddedObject* Object() const { return m_pObject; }
    bool IsActive() const { return m_bActive; }
    QRect PosRect() const { return m_rectPos; }

    // The site's calls.
    void OnBorderSpace(int nTop);
    void OnPosRectChange(const QRect& rectPos);
    void OnEnded();

signals:
    // The activation is over: the container's own menus are back.
    void Ended();

private:
    // The object's window gets the keyboard, as an XEmbed embedder gives it:
    // after the activation and whenever the container's window is activated.
    void FocusObject();
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void MergeMenus();
    void RestoreMenus();
    QMenu* BuildPopup(const QList<uint>& flags, const QList<uint>& ids, const QStringList& texts,
                      qsizetype& nIndex);
    void UpdatePopup(QMenu* pPopup);

    QMainWindow* m_pWindow;
    QWidget* m_pToolRoom;
    QWidget* m_pPage;
    EmbeddedObject* m_pObject;
    InPlaceSite m_site;
    QString m_strSitePath;
    QRect m_rectPos;
    unsigned long long m_objectWindow = 0;
    QList<QAction*> m_ownMenus;
    QList<QMenu*> m_objectMenus;
    bool m_bActive = false;
};
