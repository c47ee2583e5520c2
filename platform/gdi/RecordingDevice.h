#pragma once
// A device that keeps every drawing call instead of showing it, for tests
// and for pictures that are replayed elsewhere. It measures text as a
// device of its resolution would; set up as a printer it also answers the
// printer escapes from its page and takes documents and pages.

#include "platform/gdi/GdiDevice.h"
#include "platform/gdi/PrintJobState.h"

#include <vector>

struct RecordingSetup {
    int nDpiX = 96;
    int nDpiY = 96;
    SIZE sizePrintable{800, 600}; // HORZRES and VERTRES
    bool bPrinter = false;
    SIZE sizePhysical{800, 600}; // the paper, for a printer
    POINT ptOffset{0, 0};        // the printable area's corner on the paper
};

class CRecordingDevice : public CGdiDevice {
public:
    explicit CRecordingDevice(const RecordingSetup& setup) : m_setup(setup) {}

    QPainter* AcquirePainter() override { return nullptr; }
    QPaintDevice* GetMetricsDevice() override;
    int GetDeviceCaps(int nIndex) const override;
    int Escape(int nEscape, int nCount, const void* lpInData, void* lpOutData) override;
    int StartDoc(const DOCINFO& docInfo) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;
    void Record(const GdiRecord& record) override;

    const std::vector<GdiRecord>& GetRecords() const { return m_records; }
    void ClearRecords() { m_records.clear(); }

private:
    RecordingSetup m_setup;
    std::vector<GdiRecord> m_records;
    CPrintJobState m_job;
};
