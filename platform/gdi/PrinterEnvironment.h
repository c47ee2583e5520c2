#pragma once
// The environment settings that stand in for printers that are missing or
// failing, and the folder the built-in PDF printer writes to.

#include "platform/system/CString.h"

// VELLUM_PRINTER: "none", "broken", "pdf", a printer's name, or empty.
CString AfxPrinterEnvironment();
bool AfxNoPrinterInEnvironment();
bool AfxBrokenPrinterInEnvironment();
// The folder chosen in the print dialogs, else VELLUM_PDF_DIR, else the
// user's documents folder.
CString AfxPdfDirectory();
// The folder chosen in the print dialogs for the rest of the run; an empty
// one goes back to the default.
void AfxSetPdfDirectory(const CString& strFolder);
