#pragma once
// A device that a CDC draws on: a window being painted, a bitmap in memory,
// a printer, the screen, or a recorder for tests. A device gives the
// context a painter for each drawing call (or none when nothing can be
// drawn at the moment), the measurements of its surface, and the printer
// calls where it is a printer.

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/WinGdi.h"

#include <memory>

class CDC;
class QImage;
class QPainter;
class QPaintDevice;

class CGdiDevice {
public:
    virtual ~CGdiDevice();

    // The painter for one drawing call, ended by ReleasePainter; nullptr
    // when the device draws nothing now.
    virtual QPainter* AcquirePainter() = 0;
    virtual void ReleasePainter() {}
    // The surface that text is measured on (its resolution is the device's).
    virtual QPaintDevice* GetMetricsDevice() = 0;
    virtual int GetDeviceCaps(int nIndex) const;
    // The thinnest line the device draws, in its pixels: a device shown
    // scaled down (print preview) widens lines that would vanish.
    virtual int GetMinLineWidth() const { return 1; }

    // The pixels of a memory device's bitmap, the source of block transfers.
    virtual QImage* GetImage() { return nullptr; }
    // A memory device takes the bitmap to draw on; others refuse it.
    virtual BOOL SelectBitmap(std::shared_ptr<QImage> /*pImage*/) { return FALSE; }

    // Printer escapes and the document and page calls; a device that is not
    // a printer supports none of them.
    virtual int Escape(int nEscape, int nCount, const void* lpInData, void* lpOutData);
    virtual int StartDoc(const DOCINFO& docInfo);
    virtual int StartPage();
    virtual int EndPage();
    virtual int EndDoc();
    virtual int AbortDoc();

    // TRUE when text must land on whole-pixel advances character by
    // character, as on a raster surface; a picture that scales draws each
    // run of text whole.
    virtual BOOL PlacesEachCharacter() const { return TRUE; }

    // Every drawing call reports what it drew; the recording device keeps it.
    virtual void Record(const GdiRecord& /*record*/) {}

protected:
    // Device capabilities that follow from a paint device's metrics.
    static int MetricsCaps(const QPaintDevice& device, int nIndex);
};
