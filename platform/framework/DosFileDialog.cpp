#include "platform/framework/DosFileDialog.h"

#include "platform/framework/WndBridge.h"
#include "platform/system/DosPath.h"

#include <QFileInfo>
#include <QLineEdit>

DosFileDialog::DosFileDialog(QWidget* pParent, const QString& strCaption)
    : QFileDialog(pParent, strCaption) {
    // Qt's own dialog: the name field is ours to read.
    setOption(QFileDialog::DontUseNativeDialog, true);
}

// "C:\DOCS" for a folder under the root of a mapped drive, else the host path.
QString DosFileDialog::DosFolder(const QString& strHost) {
    for (char chDrive = 'A'; chDrive <= 'Z'; ++chDrive) {
        const QString strRoot = CWndBridge::ToQt(GetDriveRoot(chDrive));
        if (strRoot.isEmpty())
            continue;
        const QString strPrefix = strRoot.endsWith('/') ? strRoot : strRoot + '/';
        if (strHost == strRoot || strHost.startsWith(strPrefix))
            return QString(QChar(chDrive)) + ":\\" +
                   strHost.mid(strPrefix.size()).replace('/', '\\');
    }
    return strHost;
}

QString DosFileDialog::HostPathOf(const QString& strTyped) const {
    const bool bDrive = strTyped.size() >= 2 && strTyped[1] == ':' && strTyped[0].isLetter();
    if (!bDrive && !strTyped.contains('\\'))
        return {};
    QString strDos = strTyped;
    // A relative name is in the folder the dialog shows, named from its drive
    // where it has one, so that the name's case need not match.
    if (!bDrive && !strTyped.startsWith('\\'))
        strDos = DosFolder(directory().absolutePath()) + '\\' + strTyped;
    return CWndBridge::ToQt(ResolveDosPath(CWndBridge::FromQt(strDos).c_str()));
}

// A DOS form names a folder to show or a file to take; anything else is Qt's.
void DosFileDialog::accept() {
    auto* pName = findChild<QLineEdit*>("fileNameEdit");
    const QString strHost = pName ? HostPathOf(pName->text().trimmed()) : QString();
    if (strHost.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    const QFileInfo info(strHost);
    if (info.isDir()) {
        setDirectory(strHost);
        pName->clear();
        return;
    }
    setDirectory(info.absolutePath());
    pName->setText(info.fileName());
    QFileDialog::accept();
}
