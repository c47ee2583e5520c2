/*
 * Gives a CDC its own recording device and keeps a plain pointer to it for reading the records
 * back.
 */
#include "platform/gdi/RecordingDC.h"

#include <algorithm>

namespace {

std::unique_ptr<CGdiDevice> MakeRecorder(const RecordingSetup& setup, CRecordingDevice*& pOut) {
    auto pRecorder = std::make_unique<CRecordingDevice>(setup);
    pOut = pRecorder.get();
    return pRecorder;
}

} // namespace

// MakeRecorder sets m_pRecorder while the base is being built, so the member must have no
// initializer, which would run later and overwrite it.
CRecordingDC::CRecordingDC(const RecordingSetup& setup) : CDC(MakeRecorder(setup, m_pRecorder)) {}

const std::vector<GdiRecord>& CRecordingDC::GetRecords() const {
    return m_pRecorder->GetRecords();
}

std::vector<GdiRecord> CRecordingDC::GetRecords(GdiRecord::Kind kind) const {
    std::vector<GdiRecord> records;
    std::copy_if(GetRecords().begin(), GetRecords().end(), std::back_inserter(records),
                 [kind](const GdiRecord& record) { return record.kind == kind; });
    return records;
}

void CRecordingDC::ClearRecords() {
    m_pRecorder->ClearRecords();
}
