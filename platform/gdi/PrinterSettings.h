#pragma once
// The printers a program can print on and the default it prints on: the
// printer chosen in Print Setup when one was chosen, else the system's
// default printer, else the built-in printer that writes PDF files.
//
// The environment can stand in for missing or failing printers (see
// README.md): VELLUM_PRINTER=none (no printer at all), =broken (a printer
// whose device context cannot be made), =pdf (the built-in printer), or a
// printer's name.

#include "platform/system/CString.h"
#include "platform/system/WinTypes.h"

#include <vector>

constexpr int CCHDEVICENAME = 32;

// Orientations and paper sizes of the printer settings.
enum : INT16 { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
enum : INT16 {
    DMPAPER_LETTER = 1,
    DMPAPER_LEGAL = 5,
    DMPAPER_EXECUTIVE = 7,
    DMPAPER_A3 = 8,
    DMPAPER_A4 = 9,
    DMPAPER_A5 = 11,
};

// Paper sources (bins) of the printer settings.
enum : INT16 {
    DMBIN_UPPER = 1,
    DMBIN_LOWER = 2,
    DMBIN_MIDDLE = 3,
    DMBIN_MANUAL = 4,
    DMBIN_ENVELOPE = 5,
    DMBIN_ENVMANUAL = 6,
    DMBIN_AUTO = 7,
    DMBIN_TRACTOR = 8,
    DMBIN_SMALLFMT = 9,
    DMBIN_LARGEFMT = 10,
    DMBIN_LARGECAPACITY = 11,
};

// A printer's settings: its name, paper, paper source and orientation.
struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME] = {};
    INT16 dmOrientation = DMORIENT_PORTRAIT;
    INT16 dmPaperSize = DMPAPER_LETTER;
    INT16 dmDefaultSource = DMBIN_AUTO;
    INT16 dmCopies = 1;
    INT16 dmPrintQuality = 0; // dots per inch; 0 for the printer's own
};

// Which printer: the driver, the device's name and the port it prints to.
struct DEVNAMES {
    CString strDriver;
    CString strDevice;
    CString strOutput;
    BOOL bDefault = FALSE; // the system's default printer
};

// The device name of the built-in printer that writes PDF files.
extern const char* const g_pszPdfPrinterName;

// The default printer's names and settings; FALSE when there is no printer.
BOOL AfxGetPrinterDeviceDefaults(DEVNAMES* pNames, DEVMODE* pMode);
// The printers there are: the system's, then the built-in PDF printer.
std::vector<DEVNAMES> AfxEnumPrinters();
// The settings a printer starts with; FALSE for a printer that is not there.
BOOL AfxGetPrinterSettings(const char* pszDevice, DEVMODE* pMode);
// Print Setup's choice, the default for every print job from now on.
void AfxSetPrintSetupChoice(const DEVNAMES& names, const DEVMODE& mode);
void AfxClearPrintSetupChoice();
