#pragma once
// The paper sizes of a printer record (DMPAPER_...) and Qt's page sizes.

#include "platform/system/WinTypes.h"

#include <QPageSize>

#include <vector>

// The paper sizes a printer record can name, in the order a list shows them.
std::vector<INT16> AfxPaperSizes();
// The name of a paper size as a list shows it ("Letter", "A4").
QString AfxPaperName(INT16 nPaper);
// The paper sources the printer can be told to feed from, and the name of
// each as a list shows it.
std::vector<INT16> AfxPaperSources(const QString& printerName);
QString AfxPaperSourceName(INT16 nSource);

// Letter for any size the record has no number for.
INT16 AfxPaperOf(const QPageSize& size);
// Letter for any number Qt has no size for.
QPageSize::PageSizeId AfxPageSizeOf(INT16 nPaper);
