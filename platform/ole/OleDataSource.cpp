/*
 * Keeps the offered formats in a list with at most one entry per format.
 */
#include "platform/ole/OleDataSource.h"

void COleDataSource::DelayRenderFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    // The cfFormat argument overrides whatever format the caller's structure names.
    FORMATETC formatEtc = lpFormatEtc != nullptr ? *lpFormatEtc : FORMATETC{};
    formatEtc.cfFormat = cfFormat;
    for (FORMATETC& offered : m_formats)
        if (offered.cfFormat == cfFormat) {
            offered = formatEtc;
            return;
        }
    m_formats.push_back(formatEtc);
}

// The pointer goes stale once the list grows or is emptied.
const FORMATETC* COleDataSource::FindFormat(CLIPFORMAT cfFormat) const {
    for (const FORMATETC& offered : m_formats)
        if (offered.cfFormat == cfFormat)
            return &offered;
    return nullptr;
}
