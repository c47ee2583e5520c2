/*
 * Wraps the borrowed painter in a device that the context owns.
 */
#include "platform/gdi/PainterDC.h"

#include "platform/gdi/PainterDevice.h"

CPainterDC::CPainterDC(QPainter* pPainter) : CDC(std::make_unique<CPainterDevice>(pPainter)) {}
