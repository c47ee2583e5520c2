#pragma once
// A composite font's widths read from its descendant font and written as a
// /W array.

#include "platform/pdf/PdfFontWidths.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <optional>

// The widths of a descendant font, or nothing when they are damaged.
std::optional<PdfFontWidths> PdfFontWidthsOf(QPDFObjectHandle cidFont);

// The widths as a /W array: each group of consecutive identifiers as its
// first identifier and the list of their widths.
QPDFObjectHandle PdfWidthsArray(const PdfFontWidths& widths);
