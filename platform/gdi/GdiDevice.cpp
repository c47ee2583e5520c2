/*
 * Supplies the defaults that a device inherits unless it overrides them. Capability queries go
 * through the virtual GetMetricsDevice to MetricsCaps, so a derived class that supplies only its
 * measuring surface still answers them from that surface. The printer calls fail here with
 * SP_ERROR, and Escape answers 0.
 */
#include "platform/gdi/GdiDevice.h"

#include <QPaintDevice>

CGdiDevice::~CGdiDevice() = default;

int CGdiDevice::GetDeviceCaps(int nIndex) const {
    // The cast is needed because GetMetricsDevice is not const while this query is.
    return MetricsCaps(*const_cast<CGdiDevice*>(this)->GetMetricsDevice(), nIndex);
}

int CGdiDevice::MetricsCaps(const QPaintDevice& device, int nIndex) {
    switch (nIndex) {
    case DRIVERVERSION:
        return 0x030A;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        return device.widthMM();
    case VERTSIZE:
        return device.heightMM();
    case HORZRES:
        return device.width();
    case VERTRES:
        return device.height();
    case BITSPIXEL:
        return device.depth();
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1; // more colours than a palette holds
    case ASPECTX:
    case ASPECTY:
        // The three aspect values belong together: for square pixels of 36 by 36 the diagonal is
        // 36 times the root of 2, about 50.9, hence 51 for ASPECTXY.
        return 36;
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
        return device.logicalDpiX();
    case LOGPIXELSY:
        return device.logicalDpiY();
    default:
        return 0;
    }
}

// A device that is not a printer supports no escape, QUERYESCSUPPORT included.
int CGdiDevice::Escape(int /*nEscape*/, int /*nCount*/, const void* /*lpInData*/,
                       void* /*lpOutData*/) {
    return 0;
}

int CGdiDevice::StartDoc(const DOCINFO& /*docInfo*/) {
    return SP_ERROR;
}
int CGdiDevice::StartPage() {
    return SP_ERROR;
}
int CGdiDevice::EndPage() {
    return SP_ERROR;
}
int CGdiDevice::EndDoc() {
    return SP_ERROR;
}
int CGdiDevice::AbortDoc() {
    return SP_ERROR;
}
