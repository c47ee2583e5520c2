#pragma once
// The formats an object offers, each rendered when a receiver asks for it.

#include "platform/ole/OleTypes.h"

#include <vector>

class COleDataSource {
public:
    // Offers the format, rendered on demand through the owner's file-data
    // route (a memory file the owner writes); lpFormatEtc gives the media,
    // nullptr the defaults.
    void DelayRenderFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // The offered format's description, or nullptr when it is not offered.
    const FORMATETC* FindFormat(CLIPFORMAT cfFormat) const;
    void Empty() { m_formats.clear(); }

private:
    std::vector<FORMATETC> m_formats;
};
