#pragma once
// A device context on a recording device: a test draws through it as on
// any other context and reads back what was drawn, with coordinates, texts
// and fonts.

#include "platform/gdi/DC.h"
#include "platform/gdi/RecordingDevice.h"

class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(const RecordingSetup& setup = RecordingSetup());

    const std::vector<GdiRecord>& GetRecords() const;
    // The records of one kind, in drawing order.
    std::vector<GdiRecord> GetRecords(GdiRecord::Kind kind) const;
    void ClearRecords();

private:
    CRecordingDevice* m_pRecorder;
};
