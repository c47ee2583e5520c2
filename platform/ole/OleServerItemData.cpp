// The renderings of a server item: the picture as SVG and PNG, the delayed
// formats through the file-data route, the native data, and the clipboard.

#include "platform/ole/OleServerItem.h"

#include "platform/framework/Archive.h"
#include "platform/framework/EditView.h"
#include "platform/framework/Exception.h"
#include "platform/gdi/MetaFileDC.h"
#include "platform/ole/ClassIdText.h"
#include "platform/ole/MemFile.h"
#include "platform/ole/ObjectBytes.h"
#include "platform/ole/ObjectProtocol.h"
#include "platform/ole/OleObjectFactory.h"
#include "platform/ole/OleServerDoc.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

std::string COleServerItem::GetPictureSvg() {
    CMetaFileDC dc;
    dc.Create();
    SIZEL size;
    // A failed draw still yields a closed SVG, with size (0, 0), so callers get a string either
    // way.
    if (!OnDraw(&dc, size))
        size = {};
    return dc.CloseSvg(size);
}

// The picture at the screen's 96 dots per inch, on white.
std::string COleServerItem::GetPicturePng() {
    // The PNG is rasterised from the SVG, so OnDraw runs once and both pictures agree; an SVG that
    // Qt cannot read gives an empty string.
    const std::string strSvg = GetPictureSvg();
    QSvgRenderer renderer(QByteArray::fromStdString(strSvg));
    if (!renderer.isValid())
        return {};
    const QSizeF sizeMm = renderer.viewBoxF().size();
    QSize sizePixels = renderer.defaultSize();
    if (sizePixels.isEmpty())
        sizePixels = sizeMm.toSize();
    // A picture of size 0 by 0 becomes a 1 by 1 image, because QPainter cannot paint on an image
    // without pixels.
    QImage image(sizePixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

BOOL COleServerItem::GetFileData(CLIPFORMAT cfFormat, std::string& strData) {
    const FORMATETC* pFormat = m_dataSource.FindFormat(cfFormat);
    if (pFormat == nullptr)
        return FALSE;
    // The item gets a copy, so OnRenderFileData may change the structure without altering the data
    // source's own entry.
    FORMATETC formatEtc = *pFormat;
    try {
        CMemFile file;
        if (!OnRenderFileData(&formatEtc, &file))
            return FALSE;
        // strData is assigned only after a successful rendering; on FALSE the caller's string
        // keeps its old value.
        strData = file.GetBytes();
        return TRUE;
    } catch (CFileException* e) {
        delete e;
        return FALSE;
    }
}

std::string COleServerItem::SaveNative() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = m_pDocument;
    Serialize(ar);
    // The archive buffers its output, so it must be flushed before the file's bytes are taken.
    ar.Flush();
    return file.GetBytes();
}

BOOL COleServerItem::SetDocumentText(const std::string& strAnsi) {
    // Only the embedded item may do this, since the load below goes through the document's
    // Serialize and not the item's.
    if (m_pDocument == nullptr || IsLinkedItem())
        return FALSE;
    try {
        CMemFile file(strAnsi);
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = m_pDocument;
        m_pDocument->Serialize(ar);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    } catch (CFileException* e) {
        delete e;
        return FALSE;
    }
    // Reached only when the load raised nothing. The null sender means that no item is left out of
    // the notice.
    m_pDocument->SetModifiedFlag(TRUE);
    m_pDocument->UpdateAllItems(nullptr);
    return TRUE;
}

void COleServerItem::CopyToClipboard(BOOL bIncludeLink) {
    auto* pMime = new QMimeData;
    std::string strText;
    if (GetFileData(CF_TEXT, strText)) {
        const QByteArray utf8 = Utf8FromAnsiText(strText);
        pMime->setText(QString::fromUtf8(utf8));
        pMime->setData(kMimeTextUtf8, utf8);
    }
    pMime->setData(kMimeSvg, BytesOf(GetPictureSvg()));
    pMime->setData(kMimePng, BytesOf(GetPicturePng()));
    // Without a factory for the document there is no class identifier to write, so neither the
    // embed source nor the link source is offered.
    const COleObjectFactory* pFactory =
        m_pDocument != nullptr ? COleObjectFactory::FindForDocument(m_pDocument) : nullptr;
    if (pFactory != nullptr) {
        const CString strClsid = StringFromCLSID(pFactory->GetClassID());
        pMime->setData(kMimeEmbedSource, BytesOf(strClsid.str() + "\n" + SaveNative()));
        const CString& strPath = m_pDocument->GetPathName();
        if (bIncludeLink && !strPath.IsEmpty()) {
            // Three lines: class identifier, path, item name. An unnamed item leaves the third
            // line empty, but its newline is still written.
            const std::string strLink =
                strClsid.str() + "\n" + strPath.str() + "\n" + m_strItemName.str() + "\n";
            pMime->setData(kMimeLinkSource, BytesOf(strLink));
        }
    }
    // The clipboard takes ownership of pMime, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(pMime);
}
