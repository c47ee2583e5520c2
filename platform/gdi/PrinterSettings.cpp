/*
 * Answers which printers there are, which one is the default and what settings it starts with. The
 * default comes from the Print Setup choice if one is stored, else from the environment and the
 * system, with the PDF printer as the fallback. Names go out as DEVNAMES and settings as DEVMODE,
 * and AfxGetPrinterSettings fills the latter from the device name.
 */
#include "platform/gdi/PrinterSettings.h"

#include "platform/gdi/PaperSizes.h"
#include "platform/gdi/PrinterEnvironment.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinterInfo>

#include <cstring>
#include <optional>

// AfxGetPrinterSettings and AfxCreatePrinterDevice compare names with this one before they look
// among the system's printers.
const char* const g_pszPdfPrinterName = "PDF File";

namespace {

struct Choice {
    DEVNAMES names;
    DEVMODE mode;
};

// Empty until Print Setup stores a choice, and again after it is cleared.
std::optional<Choice>& PrintSetupChoice() {
    static std::optional<Choice> choice;
    return choice;
}

std::string ToAnsi(const QString& text) {
    return text.toLatin1().toStdString();
}

DEVNAMES NamesOf(const QPrinterInfo& info) {
    DEVNAMES names;
    names.strDriver = "CUPS";
    names.strDevice = CString(ToAnsi(info.printerName()));
    // A printer without a location shows its own name as the port.
    names.strOutput =
        CString(ToAnsi(info.location().isEmpty() ? info.printerName() : info.location()));
    names.bDefault = info.isDefault() ? TRUE : FALSE;
    return names;
}

DEVNAMES PdfNames() {
    DEVNAMES names;
    names.strDriver = "PDF";
    names.strDevice = g_pszPdfPrinterName;
    names.strOutput = "FILE:";
    return names;
}

void SetDeviceName(DEVMODE& mode, const CString& strDevice) {
    std::memset(mode.dmDeviceName, 0, sizeof(mode.dmDeviceName));
    // At most 31 characters are copied, so the last of the 32 bytes stays zero from the memset and
    // ends the name. A longer name is cut here but whole in DEVNAMES.
    std::strncpy(mode.dmDeviceName, strDevice.c_str(), CCHDEVICENAME - 1);
}

// The printer the system offers: the named one from the environment, else
// its default printer.
std::optional<QPrinterInfo> SystemPrinter() {
    const CString strWanted = AfxPrinterEnvironment();
    if (!strWanted.IsEmpty() && strWanted.CompareNoCase("broken") != 0) {
        const QPrinterInfo named =
            QPrinterInfo::printerInfo(QString::fromLatin1(strWanted.c_str()));
        if (!named.isNull())
            return named;
        // A named printer that is missing is not replaced by the default one.
        return std::nullopt;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? std::nullopt : std::optional(info);
}

} // namespace

BOOL AfxGetPrinterSettings(const char* pszDevice, DEVMODE* pMode) {
    if (pszDevice == nullptr || pMode == nullptr)
        return FALSE;
    // The record is filled on the side and copied out at the end, so a failure leaves the caller's
    // settings untouched.
    DEVMODE mode;
    if (CString(pszDevice) == g_pszPdfPrinterName) {
        // The built-in printer takes the paper of the user's locale.
        mode.dmPaperSize =
            QLocale().measurementSystem() == QLocale::MetricSystem ? DMPAPER_A4 : DMPAPER_LETTER;
        mode.dmPrintQuality = 600;
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromLatin1(pszDevice));
        if (info.isNull())
            return FALSE;
        mode.dmPaperSize = AfxPaperOf(info.defaultPageSize());
    }
    SetDeviceName(mode, pszDevice);
    *pMode = mode;
    return TRUE;
}

BOOL AfxGetPrinterDeviceDefaults(DEVNAMES* pNames, DEVMODE* pMode) {
    if (pNames == nullptr || pMode == nullptr || AfxNoPrinterInEnvironment())
        return FALSE;
    // A stored choice outranks every value of VELLUM_PRINTER except "none", which was tested
    // above.
    if (const auto& choice = PrintSetupChoice()) {
        *pNames = choice->names;
        *pMode = choice->mode;
        return TRUE;
    }
    const CString strWanted = AfxPrinterEnvironment();
    std::optional<QPrinterInfo> info;
    if (strWanted.CompareNoCase("pdf") != 0)
        info = SystemPrinter();
    // An empty info has two meanings. If a printer was asked for by name, it is missing and the
    // call fails; with "pdf", "broken" or no value, the PDF printer steps in.
    if (!strWanted.IsEmpty() && strWanted.CompareNoCase("pdf") != 0 &&
        strWanted.CompareNoCase("broken") != 0 && !info)
        return FALSE;
    const DEVNAMES names = info ? NamesOf(*info) : PdfNames();
    if (!AfxGetPrinterSettings(names.strDevice, pMode))
        return FALSE;
    *pNames = names;
    return TRUE;
}

std::vector<DEVNAMES> AfxEnumPrinters() {
    std::vector<DEVNAMES> printers;
    if (AfxNoPrinterInEnvironment())
        return printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.push_back(NamesOf(info));
    printers.push_back(PdfNames());
    return printers;
}

void AfxSetPrintSetupChoice(const DEVNAMES& names, const DEVMODE& mode) {
    PrintSetupChoice() = Choice{names, mode};
}

void AfxClearPrintSetupChoice() {
    PrintSetupChoice().reset();
}
