#pragma once
// The classes in the registration database (REG.DAT in the Windows
// directory): which can be inserted, their names, their servers.

#include <QString>
#include <QVector>

struct ObjectClass {
    QString strClsid;    // "{...}"
    QString strUserName; // "Text file"
    QString strServer;   // the server command, "/Embedding" included
    QString strBusName;  // the factory's bus name
    QString FactoryPath() const;
};

class Registry {
public:
    // Reads the database; an unreadable one lists no class.
    Registry();
    QVector<ObjectClass> InsertableClasses() const;
    // The class with this identifier; false when it is not registered.
    bool Find(const QString& strClsid, ObjectClass& cls) const;

private:
    QString Value(const QString& strKey) const;
    QVector<QPair<QString, QString>> m_entries;
};
