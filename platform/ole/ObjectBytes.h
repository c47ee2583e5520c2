#pragma once
// What the object protocol's calls and the clipboard carry, made from the
// editor's strings: raw bytes, CF_TEXT as UTF-8, and one interface of an
// interface document.

#include <QByteArray>
#include <QString>

#include <string>

QByteArray BytesOf(const std::string& str);
// CF_TEXT's bytes, up to the zero byte, as UTF-8.
QByteArray Utf8FromAnsiText(const std::string& strAnsi);
// The <interface> element of that name in the document, indented for a
// node's introspection; empty when the document has none.
QString InterfaceElement(const char* pszXml, const char* pszInterface);
