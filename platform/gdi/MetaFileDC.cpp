#include "platform/gdi/MetaFileDC.h"

#include "platform/gdi/MetaFileDevice.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString Millimetres(LONG nHimetric) {
    return QString::number(nHimetric / 100.0, 'f', 2) + "mm";
}

// The generator writes the root element's frame from the canvas it was
// given; the picture's own frame replaces it.
QByteArray WithFrame(QByteArray svg, const QString& strWidth, const QString& strHeight,
                     const QString& strViewBox) {
    QString strText = QString::fromUtf8(svg);
    const qsizetype nRoot = strText.indexOf("<svg");
    const qsizetype nEnd = nRoot < 0 ? -1 : strText.indexOf('>', nRoot);
    if (nEnd < 0)
        return svg;
    QString strRoot = strText.mid(nRoot, nEnd - nRoot);
    strRoot.replace(QRegularExpression(R"( width="[^"]*")"), " width=\"" + strWidth + "\"");
    strRoot.replace(QRegularExpression(R"( height="[^"]*")"), " height=\"" + strHeight + "\"");
    strRoot.replace(QRegularExpression(R"( viewBox="[^"]*")"), " viewBox=\"" + strViewBox + "\"");
    strText.replace(nRoot, nEnd - nRoot, strRoot);
    return strText.toUtf8();
}

} // namespace

CMetaFileDC::CMetaFileDC() = default;

BOOL CMetaFileDC::Create() {
    return Attach(std::make_unique<CMetaFileDevice>());
}

std::string CMetaFileDC::CloseSvg(const SIZEL& sizeHimetric) {
    auto* pDevice = dynamic_cast<CMetaFileDevice*>(GetDevice());
    if (pDevice == nullptr)
        return {};
    // The window extent a drawing sets has no effect on a context in
    // MM_TEXT, so the frame is the picture's own size in device units.
    const POINT ptOrg = GetWindowOrg();
    SIZEL sizeFrame = sizeHimetric;
    SIZEL sizeDevice = sizeHimetric;
    HIMETRICtoDP(&sizeDevice);
    if (sizeDevice.cx <= 0 || sizeDevice.cy <= 0) {
        const SIZE sizeWindow = GetWindowExt();
        sizeDevice = {std::max<LONG>(sizeWindow.cx, 1), std::max<LONG>(sizeWindow.cy, 1)};
        sizeFrame = sizeDevice;
        DPtoHIMETRIC(&sizeFrame);
    }
    const QString strViewBox =
        QString("%1 %2 %3 %4").arg(ptOrg.x).arg(ptOrg.y).arg(sizeDevice.cx).arg(sizeDevice.cy);
    QByteArray svg = WithFrame(pDevice->Finish(), Millimetres(sizeFrame.cx),
                               Millimetres(sizeFrame.cy), strViewBox);
    DeleteDC();
    return svg.toStdString();
}
