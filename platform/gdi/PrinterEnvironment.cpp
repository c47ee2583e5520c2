/*
 * Reads the printer settings from the environment anew at each call and settles the PDF folder,
 * where a folder chosen during the run comes before the environment and the user's own folders.
 */
#include "platform/gdi/PrinterEnvironment.h"

#include <QStandardPaths>

#include <cstdlib>

CString AfxPrinterEnvironment() {
    const char* pszValue = std::getenv("VELLUM_PRINTER");
    return CString(pszValue != nullptr ? pszValue : "");
}

bool AfxNoPrinterInEnvironment() {
    return AfxPrinterEnvironment().CompareNoCase("none") == 0;
}

bool AfxBrokenPrinterInEnvironment() {
    return AfxPrinterEnvironment().CompareNoCase("broken") == 0;
}

namespace {
// Shared by the setter and AfxPdfDirectory; it starts empty, which means no choice was made.
CString& ChosenPdfDirectory() {
    static CString strFolder;
    return strFolder;
}
} // namespace

void AfxSetPdfDirectory(const CString& strFolder) {
    ChosenPdfDirectory() = strFolder;
}

CString AfxPdfDirectory() {
    if (!ChosenPdfDirectory().IsEmpty())
        return ChosenPdfDirectory();
    const char* pszDir = std::getenv("VELLUM_PDF_DIR");
    // A variable that is set but empty counts as not set.
    if (pszDir != nullptr && *pszDir != '\0')
        return CString(pszDir);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return CString(documents.toLocal8Bit().toStdString());
}
