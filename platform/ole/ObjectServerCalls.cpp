// The calls that arrive on the bus: the factories' and the objects'
// methods, and the introspection of the interface document.

#include "platform/ole/ObjectServer.h"

#include "platform/framework/EditView.h"
#include "platform/ole/ClassIdText.h"
#include "platform/ole/EmbeddingInterfaceXml.h"
#include "platform/ole/ObjectBytes.h"
#include "platform/ole/ObjectProtocol.h"
#include "platform/ole/OleObjectFactory.h"
#include "platform/ole/OleServerDoc.h"
#include "platform/ole/OleServerItem.h"
#include "platform/ole/inplace/InPlaceServer.h"
#include "platform/system/Codepage1252.h"

#include <QDBusObjectPath>

#include <cstring>

namespace {

// UTF-8 text in the code page; a character it lacks becomes "?".
std::string AnsiFromUtf8(const QByteArray& utf8) {
    // The text is walked in UTF-16 units, so "é", two bytes in UTF-8, becomes the single byte E9,
    // while a character stored as a surrogate pair is looked up as two halves.
    std::string strAnsi;
    for (QChar ch : QString::fromUtf8(utf8)) {
        char chAnsi = '?';
        if (!AnsiFromUnicodeChar(ch.unicode(), &chAnsi))
            chAnsi = '?';
        // One byte is added per unit, whether found or not, so the result's length equals the
        // number of UTF-16 units.
        strAnsi += chAnsi;
    }
    return strAnsi;
}

} // namespace

// Dispatch ----------------------------------------------------------------

bool CObjectServer::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    // Returning false leaves signals and replies to Qt; only method calls are answered here.
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QString strPath = message.path();
    QDBusMessage reply;
    // Introspection is tested before any path is looked up, so it also answers for the tree's
    // inner nodes, where there is no factory or item.
    if (message.interface() == "org.freedesktop.DBus.Introspectable")
        reply = Introspect(message);
    else if (strPath.startsWith(kFactoryPathPrefix)) {
        // What follows the prefix must be the class identifier's digits exactly as HexFromCLSID
        // writes them, since FindByHex compares whole strings.
        const QString strHex = strPath.mid(qsizetype(std::strlen(kFactoryPathPrefix)));
        COleObjectFactory* pFactory = COleObjectFactory::FindByHex(strHex.toStdString().c_str());
        // A factory is in the list from its construction on, but it serves calls only while its
        // bus name is claimed.
        reply = pFactory && pFactory->IsRegistered()
                    ? CallFactory(pFactory, message)
                    : message.createErrorReply(kErrorNoSuchObject, "No such class factory");
    } else if (COleServerItem* pItem = FindItem(strPath))
        reply = CallObject(pItem, message);
    else
        reply = message.createErrorReply(kErrorNoSuchObject, "No such object: " + strPath);
    // Every branch has filled the reply by now. Returning true tells Qt that the call is dealt
    // with, so it sends no error reply of its own.
    connection.send(reply);
    return true;
}

// The three methods differ only in how the item is obtained. Each one picks out the client site,
// asks the factory for an item, and then shares the same ending: an error reply, or a hold and the
// item's path.
QDBusMessage CObjectServer::CallFactory(COleObjectFactory* pFactory, const QDBusMessage& message) {
    const QString strMember = message.member();
    const QVariantList args = message.arguments();
    auto site = [&](int nIndex) {
        return args.size() > nIndex ? qvariant_cast<QDBusObjectPath>(args[nIndex]).path()
                                    : QString("/");
    };
    CString strError;
    COleServerItem* pItem = nullptr;
    QString strSite;
    // The argument count is part of the match, so CreateObject with two arguments ends as an
    // unknown method and the factory is never asked.
    if (strMember == "CreateObject" && args.size() == 1) {
        strSite = site(0);
        pItem = pFactory->OnCreateObject(strError);
    } else if (strMember == "LoadObject" && args.size() == 2) {
        strSite = site(1);
        pItem = pFactory->OnLoadObject(args[0].toByteArray().toStdString(), strError);
    } else if (strMember == "BindLink" && args.size() == 3) {
        strSite = site(2);
        const std::string strFile = args[0].toString().toStdString();
        const std::string strItem = args[1].toString().toStdString();
        pItem = pFactory->OnBindLink(strFile.c_str(), strItem.c_str(), strError);
    } else
        return message.createErrorReply(QDBusError::UnknownMethod, "Unknown method " + strMember);
    // strError holds a D-Bus error name, not a sentence; the factory must set it whenever it
    // returns nullptr.
    if (pItem == nullptr)
        return message.createErrorReply(strError.c_str(), strMember + " failed");
    // The hold is filed under the caller's bus name, the same key that Release uses later. It is
    // in place before the reply goes out, so the item is already held when the container learns
    // its path.
    AddHold(pItem, message.service(), strSite);
    return message.createReply(QVariant::fromValue(QDBusObjectPath(PathOf(pItem))));
}

QDBusMessage CObjectServer::CallObject(COleServerItem* pItem, const QDBusMessage& message) {
    const QString strMember = message.member();
    const QVariantList args = message.arguments();
    // This can be nullptr, because a document that is destroyed clears the pointer in items it
    // does not delete.
    COleServerDoc* pDoc = pItem->GetDocument();
    // The in-place interface is split off before member names are compared, so a method there may
    // share a name with one below.
    if (message.interface() == kInPlaceObjectInterface)
        return CInPlaceServer::Get().Call(pItem, message, Connection());
    // A document that no factory claims gives an empty string rather than an error.
    if (strMember == "GetClassID") {
        const COleObjectFactory* pFactory = COleObjectFactory::FindForDocument(pDoc);
        return message.createReply(
            pFactory ? QString(StringFromCLSID(pFactory->GetClassID()).c_str()) : QString());
    }
    // The reply carries two strings, the document's path and the item's name. The path is empty
    // when the item has no document.
    if (strMember == "GetMoniker")
        return message.createReply({QString::fromUtf8(pDoc ? pDoc->GetPathName().c_str() : ""),
                                    QString::fromUtf8(pItem->GetItemName().c_str())});
    if (strMember == "GetExtent" && args.size() == 1) {
        SIZEL size;
        pItem->OnGetExtent(static_cast<DVASPECT>(args[0].toUInt()), size);
        return message.createReply({int(size.cx), int(size.cy)});
    }
    // The arguments are the aspect, then the width, then the height: (1, 5000, 3000) sets 5000 by
    // 3000 for the content aspect.
    if (strMember == "SetExtent" && args.size() == 3) {
        const SIZEL size{args[1].toInt(), args[2].toInt()};
        if (!pItem->OnSetExtent(static_cast<DVASPECT>(args[0].toUInt()), size))
            return message.createErrorReply(kErrorFailed, "The aspect has no extent");
        return message.createReply();
    }
    if (strMember == "GetPicture")
        return message.createReply(BytesOf(pItem->GetPictureSvg()));
    // Pictures are rendered on request. Text is fetched in the code page and converted only for
    // the UTF-8 format; if the item gives no text, control falls through to the "not offered"
    // error.
    if (strMember == "GetData" && args.size() == 1) {
        const QString strFormat = args[0].toString();
        std::string strText;
        if (strFormat == kMimeSvg)
            return message.createReply(BytesOf(pItem->GetPictureSvg()));
        if (strFormat == kMimePng)
            return message.createReply(BytesOf(pItem->GetPicturePng()));
        if ((strFormat == kMimeTextAnsi || strFormat == kMimeTextUtf8) &&
            pItem->GetFileData(CF_TEXT, strText))
            return message.createReply(strFormat == kMimeTextAnsi ? BytesOf(strText)
                                                                  : Utf8FromAnsiText(strText));
        return message.createErrorReply(kErrorBadData, "Format not offered: " + strFormat);
    }
    if (strMember == "SetData" && args.size() == 2) {
        // Converting first makes the size limit count code page bytes: 100 letters "é" count as
        // 100, not as their 200 UTF-8 bytes. SetDocumentText comes last in the test, so a wrong
        // format or an oversized text leaves the document untouched.
        const std::string strAnsi = AnsiFromUtf8(args[1].toByteArray());
        if (args[0].toString() != kMimeTextUtf8 ||
            strAnsi.size() > static_cast<size_t>(CEditView::nMaxSize) ||
            !pItem->SetDocumentText(strAnsi))
            return message.createErrorReply(kErrorBadData, "The object does not take this data");
        return message.createReply();
    }
    if (strMember == "Save")
        return message.createReply(BytesOf(pItem->SaveNative()));
    if (strMember == "DoVerb" && args.size() == 1) {
        pItem->OnDoVerb(args[0].toInt());
        return message.createReply();
    }
    // The caller is identified by its bus name, not by an argument, so a container can name only
    // itself here.
    if (strMember == "Release") {
        if (!DropHold(pItem, message.service()))
            return message.createErrorReply(kErrorNoSuchObject, "The caller holds no such object");
        return message.createReply();
    }
    // Known names with the wrong number of arguments also end here, such as GetData with none.
    return message.createErrorReply(QDBusError::UnknownMethod, "Unknown method " + strMember);
}

// Builds only the inner part of the node; Introspect adds the frame. Leaf paths list interfaces
// and inner paths list child nodes. The inner paths are compared with "/" added because the
// prefixes end in a slash. An unknown path gives an empty string, hence a node without content
// instead of an error.
QString CObjectServer::introspect(const QString& strPath) const {
    QString strXml;
    if (strPath.startsWith(kFactoryPathPrefix))
        strXml += InterfaceElement(kEmbeddingInterfaceXml, kFactoryInterface);
    else if (FindItem(strPath) != nullptr)
        strXml += InterfaceElement(kEmbeddingInterfaceXml, kObjectInterface) +
                  CInPlaceServer::InterfaceXml();
    else if (strPath == kRootPath)
        strXml += "  <node name=\"Factory\"/>\n  <node name=\"Object\"/>\n";
    else if (strPath + "/" == kObjectPathPrefix)
        for (const auto& [pItem, nNumber] : m_paths)
            strXml += QString("  <node name=\"%1\"/>\n").arg(nNumber);
    else if (strPath + "/" == kFactoryPathPrefix)
        for (const COleObjectFactory* pFactory : COleObjectFactory::GetFactories())
            if (pFactory->IsRegistered())
                strXml += QString("  <node name=\"%1\"/>\n")
                              .arg(HexFromCLSID(pFactory->GetClassID()).c_str());
    return strXml;
}

// The standard interface is declared here for every path, because handleMessage answers it for
// every path.
QDBusMessage CObjectServer::Introspect(const QDBusMessage& message) const {
    const QString strXml =
        QString("<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"
                "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
                "    <method name=\"Introspect\">\n"
                "      <arg name=\"xml_data\" type=\"s\" direction=\"out\"/>\n"
                "    </method>\n  </interface>\n") +
        introspect(message.path()) + "</node>\n";
    return message.createReply(strXml);
}
