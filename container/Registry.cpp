/*
 * Reads the registration database once, in the constructor, and answers each later lookup from the
 * list kept in memory. InsertableClasses scans that list for marked classes and completes each one
 * through Find, which in turn gets its fields through Value. Keys are stored in lower case and
 * lowered again on lookup, so case never matters, while values keep theirs.
 */
#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

QString WindowsDirectory() {
    const QString strWindir = qEnvironmentVariable("VELLUM_WINDIR");
    if (!strWindir.isEmpty())
        return strWindir;
    QString strConfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (strConfig.isEmpty())
        strConfig = QDir::homePath() + "/.config";
    return strConfig + "/vellum";
}

const QString kRoot = "HKEY_CLASSES_ROOT\\";

} // namespace

QString ObjectClass::FactoryPath() const {
    QString strHex = strClsid;
    strHex.remove('{').remove('}').remove('-');
    // D-Bus paths allow no braces or hyphens: "{12ab-34}" ends in "12AB34".
    return "/org/compound/Factory/" + strHex.toUpper();
}

Registry::Registry() {
    QFile file(WindowsDirectory() + "/REG.DAT");
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString strLine = QString::fromLatin1(line);
        const qsizetype nEquals = strLine.indexOf(" = ");
        if (nEquals < 0 || !strLine.startsWith(kRoot, Qt::CaseInsensitive))
            continue;
        // The root holds no " = ", so the length cannot be negative.
        // "HKEY_CLASSES_ROOT\CLSID\{A}\BusName = x.y" is kept as "clsid\{a}\busname" with "x.y".
        m_entries.append({strLine.mid(kRoot.size(), nEquals - kRoot.size()).toLower(),
                          strLine.mid(nEquals + 3)});
    }
}

QString Registry::Value(const QString& strKey) const {
    const QString strLower = strKey.toLower();
    // With duplicate keys the first line in the file wins.
    for (const auto& [strEntry, strValue] : m_entries)
        if (strEntry == strLower)
            return strValue;
    return {};
}

bool Registry::Find(const QString& strClsid, ObjectClass& cls) const {
    const QString strKey = "clsid\\" + strClsid;
    cls = {strClsid, Value(strKey), Value(strKey + "\\LocalServer"), Value(strKey + "\\BusName")};
    // A class without a bus name counts as unregistered, though cls is already overwritten.
    return !cls.strBusName.isEmpty();
}

QVector<ObjectClass> Registry::InsertableClasses() const {
    QVector<ObjectClass> classes;
    static const QRegularExpression insertable(R"(^clsid\\(\{[^\\]+\})\\insertable$)");
    for (const auto& [strEntry, strValue] : m_entries) {
        const auto match = insertable.match(strEntry);
        ObjectClass cls;
        if (match.hasMatch() && Find(match.captured(1).toUpper(), cls))
            classes.append(cls);
    }
    return classes;
}
