/*
 * Answers device queries from a fixed RecordingSetup and stores each GdiRecord with the page it
 * was drawn on. Documents start only when the setup is a printer, and since pages need an open
 * document, other setups have no pages either. The job state follows the same order as on a real
 * printer and supplies the page numbers.
 */
#include "platform/gdi/RecordingDevice.h"

#include "platform/gdi/FontRealizer.h"

QPaintDevice* CRecordingDevice::GetMetricsDevice() {
    return AfxMetricsDevice(m_setup.nDpiX, m_setup.nDpiY);
}

int CRecordingDevice::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
    case TECHNOLOGY:
        return m_setup.bPrinter ? DT_RASPRINTER : DT_METAFILE;
    case HORZRES:
        return m_setup.sizePrintable.cx;
    case VERTRES:
        return m_setup.sizePrintable.cy;
    case HORZSIZE:
        // Whole-number arithmetic cuts the fraction off: 800 pixels at 96 per inch give 203200 /
        // 960, so 211 millimetres.
        return m_setup.sizePrintable.cx * 254 / (m_setup.nDpiX * 10);
    case VERTSIZE:
        return m_setup.sizePrintable.cy * 254 / (m_setup.nDpiY * 10);
    case LOGPIXELSX:
        return m_setup.nDpiX;
    case LOGPIXELSY:
        return m_setup.nDpiY;
    case BITSPIXEL:
        return 24;
    case PHYSICALWIDTH:
        // Paper size and offset exist only for a printer; other setups report 0.
        return m_setup.bPrinter ? m_setup.sizePhysical.cx : 0;
    case PHYSICALHEIGHT:
        return m_setup.bPrinter ? m_setup.sizePhysical.cy : 0;
    case PHYSICALOFFSETX:
        return m_setup.bPrinter ? m_setup.ptOffset.x : 0;
    case PHYSICALOFFSETY:
        return m_setup.bPrinter ? m_setup.ptOffset.y : 0;
    default:
        return CGdiDevice::GetDeviceCaps(nIndex);
    }
}

int CRecordingDevice::Escape(int nEscape, int nCount, const void* lpInData, void* lpOutData) {
    if (!m_setup.bPrinter)
        return CGdiDevice::Escape(nEscape, nCount, lpInData, lpOutData);
    POINT* pOut = static_cast<POINT*>(lpOutData);
    switch (nEscape) {
    case GETPHYSPAGESIZE:
        if (pOut == nullptr)
            return 0;
        *pOut = {m_setup.sizePhysical.cx, m_setup.sizePhysical.cy};
        return 1;
    case GETPRINTINGOFFSET:
        if (pOut == nullptr)
            return 0;
        *pOut = m_setup.ptOffset;
        return 1;
    case QUERYESCSUPPORT: {
        const int nAsked = lpInData != nullptr ? *static_cast<const INT16*>(lpInData) : 0;
        return nAsked == GETPHYSPAGESIZE || nAsked == GETPRINTINGOFFSET ? 1 : 0;
    }
    default:
        return 0;
    }
}

int CRecordingDevice::StartDoc(const DOCINFO& /*docInfo*/) {
    if (!m_setup.bPrinter || !m_job.CanStartDoc())
        return SP_ERROR;
    m_job.StartDoc();
    return 1;
}

int CRecordingDevice::StartPage() {
    if (!m_job.CanStartPage())
        return SP_ERROR;
    m_job.StartPage();
    return 1;
}

int CRecordingDevice::EndPage() {
    return m_job.EndPage() ? 1 : SP_ERROR;
}

int CRecordingDevice::EndDoc() {
    return m_job.EndDoc() ? 1 : SP_ERROR;
}

int CRecordingDevice::AbortDoc() {
    // Giving up a job only closes it; the records made so far are kept.
    return EndDoc();
}

void CRecordingDevice::Record(const GdiRecord& record) {
    GdiRecord kept = record;
    // An EndPage record takes the number of the page begun last even if the page is already
    // closed, so the one ending page 2 carries 2. Other records outside a page get 0.
    kept.nPage = m_job.InPage() || record.kind == GdiRecord::Kind::EndPage ? m_job.PageNumber() : 0;
    m_records.push_back(kept);
}
