#pragma once
// A printer: one of the system's printers or the built-in printer that
// writes PDF files. Its origin is the corner of the printable area; its
// resolution is the printer's (600 per inch for the PDF printer).

#include "platform/gdi/GdiDevice.h"
#include "platform/gdi/PrintJobState.h"
#include "platform/system/CString.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

struct DEVMODE;

class CPrinterDevice : public CGdiDevice {
public:
    // The PDF printer when bPdf, else the system printer of that name.
    CPrinterDevice(bool bPdf, const QString& printerName, const DEVMODE* pMode,
                   const CString& strOutput);
    ~CPrinterDevice() override;

    QPainter* AcquirePainter() override;
    QPaintDevice* GetMetricsDevice() override { return &m_printer; }
    int GetDeviceCaps(int nIndex) const override;
    int Escape(int nEscape, int nCount, const void* lpInData, void* lpOutData) override;
    int StartDoc(const DOCINFO& docInfo) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

    // The file the PDF printer wrote or writes the current job to.
    const QString& GetOutputFile() const { return m_outputFile; }

private:
    QRect PaperPixels() const;
    QRect PrintablePixels() const;
    QString PdfFileFor(const DOCINFO& docInfo) const;

    bool m_bPdf;
    CString m_strOutput;
    QPrinter m_printer;
    QPainter m_painter;
    QString m_outputFile;
    CPrintJobState m_job;
};

// Told the path of each file the PDF printer has finished writing, so that
// the user learns where the output went.
using PrintedFileNotifier = void (*)(const CString& strPath);
void AfxSetPrintedFileNotifier(PrintedFileNotifier pfnNotify);

// A device for the printer named, or nullptr when it cannot be made.
std::unique_ptr<CGdiDevice> AfxCreatePrinterDevice(LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                                                   const DEVMODE* pMode);
