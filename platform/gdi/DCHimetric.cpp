// HIMETRIC conversions of the device context: 2540 HIMETRIC units are one
// inch, so device units are HIMETRIC × pixels per inch / 2540, rounded.

#include "platform/gdi/DC.h"

#include <cstdlib>

namespace {

LONG Scale(LONG nValue, LONG nNumerator, LONG nDenominator) {
    if (nDenominator == 0)
        return 0;
    const long long nProduct = static_cast<long long>(nValue) * nNumerator;
    const long long nHalf = std::llabs(nDenominator) / 2;
    const long long nRounded = nProduct >= 0 ? nProduct + nHalf : nProduct - nHalf;
    return static_cast<LONG>(nRounded / nDenominator);
}

constexpr LONG nHimetricPerInch = 2540;

} // namespace

void CDC::HIMETRICtoDP(SIZEL* lpSize) const {
    lpSize->cx = Scale(lpSize->cx, GetDeviceCaps(LOGPIXELSX), nHimetricPerInch);
    lpSize->cy = Scale(lpSize->cy, GetDeviceCaps(LOGPIXELSY), nHimetricPerInch);
}

void CDC::DPtoHIMETRIC(SIZEL* lpSize) const {
    lpSize->cx = Scale(lpSize->cx, nHimetricPerInch, GetDeviceCaps(LOGPIXELSX));
    lpSize->cy = Scale(lpSize->cy, nHimetricPerInch, GetDeviceCaps(LOGPIXELSY));
}

// Logical sizes go through the mapping's scale (window extent over viewport
// extent), which is 1 in MM_TEXT.
void CDC::HIMETRICtoLP(SIZEL* lpSize) const {
    HIMETRICtoDP(lpSize);
    POINT pt[2] = {{0, 0}, {1000, 1000}};
    DPtoLP(pt, 2);
    lpSize->cx = Scale(lpSize->cx, std::abs(pt[1].x - pt[0].x), 1000);
    lpSize->cy = Scale(lpSize->cy, std::abs(pt[1].y - pt[0].y), 1000);
}

void CDC::LPtoHIMETRIC(SIZEL* lpSize) const {
    POINT pt[2] = {{0, 0}, {1000, 1000}};
    LPtoDP(pt, 2);
    lpSize->cx = Scale(lpSize->cx, std::abs(pt[1].x - pt[0].x), 1000);
    lpSize->cy = Scale(lpSize->cy, std::abs(pt[1].y - pt[0].y), 1000);
    DPtoHIMETRIC(lpSize);
}
