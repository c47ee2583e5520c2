/*
 * Prints through one QPainter that stays open on a QPrinter for the whole job, to a system printer
 * or to a PDF file. AfxCreatePrinterDevice picks which, and the constructor sets paper,
 * orientation, copies and margins. StartDoc opens the painter, StartPage and EndPage step through
 * the pages, and EndDoc or AbortDoc closes it, with m_job refusing calls that come out of order.
 * Size queries and escapes are worked out from the printer's current page layout.
 */
#include "platform/gdi/PrinterDevice.h"

#include "platform/gdi/PaperSizes.h"
#include "platform/gdi/PrinterEnvironment.h"
#include "platform/gdi/PrinterSettings.h"
#include "platform/pdf/PdfCompactor.h"
#include "platform/system/Codepage1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinterInfo>

namespace {

constexpr int kPdfResolution = 600;

// One notifier serves all printer devices; EndDoc skips the call while it is null.
PrintedFileNotifier g_pfnPrintedFile = nullptr;

// Document names are read as code page 1252, unlike output paths, which use the local 8-bit
// encoding. Null gives an empty text.
QString FromAnsi(const char* psz) {
    const std::u16string text = AnsiToUnicode(psz != nullptr ? psz : "");
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A job's name as a file name: no folders, no characters that file
// managers or other systems refuse, never hidden.
QString FileNameOf(const QString& docName) {
    // For example ".notes/July: draft" first becomes ".notes_July_ draft" and then loses its
    // leading dot. A name of only dots and spaces ends up as "Document".
    QString name;
    for (QChar ch : docName)
        name += (ch < QChar(0x20) || QStringLiteral("/\\:*?\"<>|").contains(ch)) ? QChar('_') : ch;
    while (name.startsWith(QChar('.')) || name.startsWith(QChar(' ')))
        name.remove(0, 1);
    return name.trimmed().isEmpty() ? QStringLiteral("Document") : name.trimmed();
}

} // namespace

CPrinterDevice::CPrinterDevice(bool bPdf, const QString& printerName, const DEVMODE* pMode,
                               const CString& strOutput)
    : m_bPdf(bPdf), m_strOutput(strOutput),
      m_printer(bPdf ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName),
                QPrinter::HighResolution) {
    if (bPdf) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        // Only a positive quality counts as a resolution: 300 gives 300 per inch, while 0, a
        // negative value or missing settings give kPdfResolution.
        m_printer.setResolution(
            pMode != nullptr && pMode->dmPrintQuality > 0 ? pMode->dmPrintQuality : kPdfResolution);
    }
    if (pMode != nullptr) {
        m_printer.setPageSize(QPageSize(AfxPageSizeOf(pMode->dmPaperSize)));
        m_printer.setPageOrientation(pMode->dmOrientation == DMORIENT_LANDSCAPE
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait);
        // A count of 0 or less still prints one copy.
        m_printer.setCopyCount(std::max<int>(1, pMode->dmCopies));
    }
    // The PDF printer keeps a quarter-inch border unprinted, as the laser
    // printers of the time did, so that margins measured from the paper's
    // edge and from the printable area differ as they do on paper.
    if (bPdf)
        m_printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    m_printer.setFullPage(false);
}

// A document still open is given up, not finished, so a PDF in progress is deleted. This has to
// happen here, while m_painter and m_printer still exist.
CPrinterDevice::~CPrinterDevice() {
    if (m_job.InDoc())
        AbortDoc();
}

QRect CPrinterDevice::PaperPixels() const {
    return m_printer.pageLayout().fullRectPixels(m_printer.resolution());
}

// On the PDF printer at 600 per inch, upright Letter paper is 5100 by 6600 pixels. The
// quarter-inch border takes 150 pixels on each side, which leaves 4800 by 6300 with its corner at
// (150, 150).
QRect CPrinterDevice::PrintablePixels() const {
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution());
}

QPainter* CPrinterDevice::AcquirePainter() {
    // The painter is active from StartDoc until the job ends, so it is handed out between pages
    // too; outside a job the caller gets null.
    return m_painter.isActive() ? &m_painter : nullptr;
}

int CPrinterDevice::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
    case TECHNOLOGY:
        return DT_RASPRINTER;
    case HORZRES:
        return PrintablePixels().width();
    case VERTRES:
        return PrintablePixels().height();
    case HORZSIZE:
        // Pixels become millimetres: 4800 pixels at 600 per inch are 203.2, rounded to 203.
        return qRound(PrintablePixels().width() * 25.4 / m_printer.resolution());
    case VERTSIZE:
        return qRound(PrintablePixels().height() * 25.4 / m_printer.resolution());
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_printer.resolution();
    case PHYSICALWIDTH:
        return PaperPixels().width();
    case PHYSICALHEIGHT:
        return PaperPixels().height();
    case PHYSICALOFFSETX:
        return PrintablePixels().left() - PaperPixels().left();
    case PHYSICALOFFSETY:
        return PrintablePixels().top() - PaperPixels().top();
    case BITSPIXEL:
        return 24;
    default:
        return CGdiDevice::GetDeviceCaps(nIndex);
    }
}

int CPrinterDevice::Escape(int nEscape, int /*nCount*/, const void* lpInData, void* lpOutData) {
    POINT* pOut = static_cast<POINT*>(lpOutData);
    switch (nEscape) {
    case GETPHYSPAGESIZE:
        if (pOut == nullptr)
            return 0;
        *pOut = {static_cast<INT16>(GetDeviceCaps(PHYSICALWIDTH)),
                 static_cast<INT16>(GetDeviceCaps(PHYSICALHEIGHT))};
        return 1;
    case GETPRINTINGOFFSET:
        if (pOut == nullptr)
            return 0;
        *pOut = {static_cast<INT16>(GetDeviceCaps(PHYSICALOFFSETX)),
                 static_cast<INT16>(GetDeviceCaps(PHYSICALOFFSETY))};
        return 1;
    case QUERYESCSUPPORT: {
        // lpInData must point at a 16-bit number, the escape being asked about; nCount is not
        // consulted.
        const int nAsked = lpInData != nullptr ? *static_cast<const INT16*>(lpInData) : 0;
        return nAsked == GETPHYSPAGESIZE || nAsked == GETPRINTINGOFFSET ? 1 : 0;
    }
    default:
        return 0;
    }
}

// The job's output name, else the context's, else a file named after the
// job in the PDF folder that does not overwrite an earlier job.
QString CPrinterDevice::PdfFileFor(const DOCINFO& docInfo) const {
    // A name given here or by the context is used as it stands, without the search for a free name
    // below.
    if (docInfo.lpszOutput != nullptr && *docInfo.lpszOutput != '\0')
        return QString::fromLocal8Bit(docInfo.lpszOutput);
    // "FILE:" is the port that PdfNames gives the built-in printer. It names no file, so it leads
    // on to the PDF folder.
    if (!m_strOutput.IsEmpty() && m_strOutput.CompareNoCase("FILE:") != 0)
        return QString::fromLocal8Bit(m_strOutput.c_str());
    const QDir dir(QString::fromLocal8Bit(AfxPdfDirectory().c_str()));
    const QString base = FileNameOf(FromAnsi(docInfo.lpszDocName));
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // With Report.pdf and "Report (2).pdf" already there, the loop stops at "Report (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

int CPrinterDevice::StartDoc(const DOCINFO& docInfo) {
    if (!m_job.CanStartDoc())
        return SP_ERROR;
    m_printer.setDocName(FromAnsi(docInfo.lpszDocName));
    if (m_bPdf) {
        m_outputFile = PdfFileFor(docInfo);
        // The printer needs its file name before the painter begins, because that is when output
        // starts.
        m_printer.setOutputFileName(m_outputFile);
    }
    // The job state moves on only after the painter has begun, so a failed start leaves the device
    // outside a document and StartDoc may be called again.
    if (!m_painter.begin(&m_printer))
        return SP_ERROR;
    m_job.StartDoc();
    return 1;
}

int CPrinterDevice::StartPage() {
    if (!m_job.CanStartPage())
        return SP_ERROR;
    // Beginning the painter already opened the first sheet. The first StartPage finds page number
    // 0 and uses that sheet; the second finds 1 and must ask for a new one. If that fails, the
    // page number stays as it was.
    if (m_job.PageNumber() > 0 && !m_printer.newPage())
        return SP_ERROR;
    m_job.StartPage();
    return 1;
}

int CPrinterDevice::EndPage() {
    return m_job.EndPage() ? 1 : SP_ERROR;
}

int CPrinterDevice::EndDoc() {
    // The state leaves the document first, so the destructor does not take a finished job for an
    // open one and delete its file.
    if (!m_job.EndDoc())
        return SP_ERROR;
    if (!m_painter.end())
        return SP_ERROR;
    // Qt's writer places every glyph with its own operators; the file is
    // rewritten to a fraction of that size. A file that cannot be rewritten
    // stays as Qt wrote it, whole and readable.
    if (m_bPdf)
        PdfCompactFile(m_outputFile.toStdString());
    // The notice comes after the rewriting, so the listener is told of the file in its final form.
    if (m_bPdf && g_pfnPrintedFile != nullptr)
        g_pfnPrintedFile(CString(m_outputFile.toLocal8Bit().toStdString()));
    return 1;
}

int CPrinterDevice::AbortDoc() {
    if (!m_job.EndDoc())
        return SP_ERROR;
    // The painter is ended before the file is removed, so that nothing more is written to it
    // afterwards.
    m_printer.abort();
    m_painter.end();
    // A given-up job leaves no half-written file behind.
    if (m_bPdf && !m_outputFile.isEmpty())
        QFile::remove(m_outputFile);
    return 1;
}

void AfxSetPrintedFileNotifier(PrintedFileNotifier pfnNotify) {
    g_pfnPrintedFile = pfnNotify;
}

std::unique_ptr<CGdiDevice> AfxCreatePrinterDevice(LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                                                   const DEVMODE* pMode) {
    // With VELLUM_PRINTER set to "broken", the default printer can still be asked for; the failure
    // shows here, when its device is to be made.
    if (lpszDeviceName == nullptr || AfxNoPrinterInEnvironment() || AfxBrokenPrinterInEnvironment())
        return nullptr;
    const CString strOutput(lpszOutput != nullptr ? lpszOutput : "");
    if (CString(lpszDeviceName) == g_pszPdfPrinterName)
        return std::make_unique<CPrinterDevice>(true, QString(), pMode, strOutput);
    const QString name = QString::fromLatin1(lpszDeviceName);
    // An unknown name has to be turned away here, since the constructor has no result to report it
    // with.
    if (QPrinterInfo::printerInfo(name).isNull())
        return nullptr;
    return std::make_unique<CPrinterDevice>(false, name, pMode, strOutput);
}
