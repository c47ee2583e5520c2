#pragma once
// The paper sizes of a printer record (DMPAPER_...) and Qt's page sizes.

#include "platform/system/WinTypes.h"

#include <QPageSize>

// Letter for any size the record has no number for.
INT16 AfxPaperOf(const QPageSize& size);
// Letter for any number Qt has no size for.
QPageSize::PageSizeId AfxPageSizeOf(INT16 nPaper);
