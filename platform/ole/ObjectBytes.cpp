/*
 * Converts strings for transport and cuts one interface out of an introspection document by plain
 * text search, without parsing the XML.
 */
#include "platform/ole/ObjectBytes.h"

#include "platform/system/Codepage1252.h"

#include <string_view>

QByteArray BytesOf(const std::string& str) {
    return QByteArray(str.data(), qsizetype(str.size()));
}

QByteArray Utf8FromAnsiText(const std::string& strAnsi) {
    return QString::fromStdU16String(AnsiToUnicode(std::string_view(strAnsi.c_str()))).toUtf8();
}

QString InterfaceElement(const char* pszXml, const char* pszInterface) {
    const QString strXml = QString::fromUtf8(pszXml);
    const QString strStart = QString("<interface name=\"%1\">").arg(pszInterface);
    const QString strEnd = "</interface>";
    const qsizetype nStart = strXml.indexOf(strStart);
    const qsizetype nEnd = strXml.indexOf(strEnd, nStart);
    // With no start tag nStart is -1 and nEnd means nothing, so both are tested before either is
    // used.
    if (nStart < 0 || nEnd < 0)
        return {};
    return "  " + strXml.mid(nStart, nEnd + strEnd.size() - nStart) + "\n";
}
