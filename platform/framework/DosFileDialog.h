#pragma once
// Qt's file dialog taking the names the rest of the program takes: a name
// typed with a drive letter or backslashes ("C:\NOTES.TXT", "SUB\A.TXT") is
// resolved as a DOS path, from the dialog's folder when it is relative.

#include <QFileDialog>

class DosFileDialog : public QFileDialog {
public:
    DosFileDialog(QWidget* pParent, const QString& strCaption);

    void accept() override;

private:
    // The host path of a typed DOS form, or "" for any other text.
    QString HostPathOf(const QString& strTyped) const;
    static QString DosFolder(const QString& strHost);
};
