#pragma once
// The container's window: its document's objects shown one below the other
// as their pictures, with the commands to insert, paste, link, show, open,
// delete, save and reload.

#include "EmbeddedObject.h"
#include "InPlaceActivation.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class ObjectPage;

class ContainerWindow : public QMainWindow {
    Q_OBJECT
public:
    ContainerWindow();
    ~ContainerWindow() override;

    bool OpenDocument(const QString& strPath);

    const std::vector<std::unique_ptr<EmbeddedObject>>& Objects() const { return m_objects; }
    int Selected() const { return m_nSelected; }
    void Select(int nIndex);
    void ShowSelected(int nVerb);
    // Double-click: the primary verb, in place when the server can.
    void ActivateSelected();
    // A click in the page: outside the object active in place, it ends the activation.
    void OnPageClick(const QPoint& point);
    // The selected object's rectangle in the page.
    QRect ObjectRect(int nIndex) const;
    InPlaceActivation* InPlace() const { return m_pInPlace.get(); }

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // Whether the user has said what becomes of unsaved changes: saved,
    // dropped, or (FALSE) kept open.
    bool SaveModified();
    void SetModified(bool bModified);
    void InsertObject();
    void Paste(bool bLink);
    void DeleteSelected();
    void Save();
    void SaveAs();
    void Open();
    bool WriteDocument(const QString& strPath);
    void Add(std::unique_ptr<EmbeddedObject> pObject);
    void Fail(const QString& strMessage);
    void UpdateTitle();

    std::vector<std::unique_ptr<EmbeddedObject>> m_objects;
    ObjectPage* m_pPage;
    QWidget* m_pToolRoom;
    std::unique_ptr<InPlaceActivation> m_pInPlace;
    QString m_strPath;
    int m_nSelected = -1;
    // Objects added, deleted or changed by their servers since the last save.
    bool m_bModified = false;
};
