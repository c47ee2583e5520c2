/*
 * Converts between logical and device coordinates by a scale and two origins for each axis. The
 * scale is the viewport extent divided by the window extent, so a mapping mode is no more than a
 * choice of extents. Fixed modes derive theirs from the resolution, while the isotropic and
 * anisotropic modes take them from the caller. A conversion subtracts the source origin, applies
 * the scale and adds the target origin.
 */
#include "platform/gdi/Mapping.h"

#include "platform/gdi/WinGdi.h"

#include <cstdlib>

void CMapping::SetResolution(int nDpiX, int nDpiY) {
    m_nDpiX = nDpiX > 0 ? nDpiX : 96;
    m_nDpiY = nDpiY > 0 ? nDpiY : 96;
    // Setting the current mode again recomputes the extents of a fixed mode for the new
    // resolution. The isotropic and anisotropic modes keep theirs.
    SetMapMode(m_nMapMode);
}

int CMapping::SetMapMode(int nMapMode) {
    const int nOld = m_nMapMode;
    switch (nMapMode) {
    case MM_TEXT:
        m_winExtX = m_winExtY = m_vpExtX = m_vpExtY = 1;
        break;
    case MM_LOMETRIC:
        // The number is logical units per inch: 254 tenths of a millimetre here. At 96 pixels per
        // inch, 100 units (10 mm) become 100 * 96 / 254, about 37.8 pixels.
        SetFixedExtents(254, true);
        break;
    case MM_HIMETRIC:
        SetFixedExtents(2540, true);
        break;
    case MM_LOENGLISH:
        SetFixedExtents(100, true);
        break;
    case MM_HIENGLISH:
        SetFixedExtents(1000, true);
        break;
    case MM_TWIPS:
        SetFixedExtents(1440, true);
        break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        // Switching into these modes keeps the current scale, as the old
        // system did, until the extents are set.
        break;
    default:
        // An unknown mode returns 0 and leaves the current mode and its extents as they were.
        return 0;
    }
    m_nMapMode = nMapMode;
    return nOld;
}

void CMapping::SetFixedExtents(int nLogicalPerInch, bool bYUp) {
    m_winExtX = m_winExtY = nLogicalPerInch;
    m_vpExtX = m_nDpiX;
    // Device y grows downwards, so a negative viewport extent makes logical y grow upwards.
    m_vpExtY = bYUp ? -m_nDpiY : m_nDpiY;
}

BOOL CMapping::SetWindowExt(int cx, int cy) {
    // Zero is refused because the window extent is the divisor in ScaleX and ScaleY.
    if ((m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0)
        return FALSE;
    m_winExtX = cx;
    m_winExtY = cy;
    MakeIsotropic();
    return TRUE;
}

BOOL CMapping::SetViewportExt(int cx, int cy) {
    if ((m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0)
        return FALSE;
    m_vpExtX = cx;
    m_vpExtY = cy;
    MakeIsotropic();
    return TRUE;
}

// In MM_ISOTROPIC one logical unit has the same physical size on both axes:
// the viewport extent of the axis with the larger scale is shrunk.
void CMapping::MakeIsotropic() {
    if (m_nMapMode != MM_ISOTROPIC)
        return;
    // Dividing by the resolution gives a scale per inch, so axes of different resolution compare
    // by physical size. With window 100 by 100, viewport 200 by 100 and 96 on both axes, x has the
    // larger scale and its viewport extent shrinks from 200 to 100.
    const double dScaleX = std::abs(double(m_vpExtX) / m_winExtX) / m_nDpiX;
    const double dScaleY = std::abs(double(m_vpExtY) / m_winExtY) / m_nDpiY;
    if (dScaleX > dScaleY) {
        const int nSize = static_cast<int>(std::abs(m_winExtX) * dScaleY * m_nDpiX + 0.5);
        // The size is worked out from absolute values, so the axis direction has to be put back
        // here.
        m_vpExtX = m_vpExtX < 0 ? -nSize : nSize;
    } else if (dScaleY > dScaleX) {
        const int nSize = static_cast<int>(std::abs(m_winExtY) * dScaleX * m_nDpiY + 0.5);
        m_vpExtY = m_vpExtY < 0 ? -nSize : nSize;
    }
}

void CMapping::SetWindowOrg(int x, int y) {
    m_winOrgX = x;
    m_winOrgY = y;
}

void CMapping::SetViewportOrg(int x, int y) {
    m_vpOrgX = x;
    m_vpOrgY = y;
}

SIZE CMapping::GetWindowExt() const {
    // The getters narrow to 16 bits, while the conversions use the full stored integers.
    return {static_cast<INT16>(m_winExtX), static_cast<INT16>(m_winExtY)};
}
SIZE CMapping::GetViewportExt() const {
    return {static_cast<INT16>(m_vpExtX), static_cast<INT16>(m_vpExtY)};
}
POINT CMapping::GetWindowOrg() const {
    return {static_cast<INT16>(m_winOrgX), static_cast<INT16>(m_winOrgY)};
}
POINT CMapping::GetViewportOrg() const {
    return {static_cast<INT16>(m_vpOrgX), static_cast<INT16>(m_vpOrgY)};
}

double CMapping::ScaleX() const {
    return double(m_vpExtX) / m_winExtX;
}
double CMapping::ScaleY() const {
    return double(m_vpExtY) / m_winExtY;
}
// With window origin 10, viewport origin 5 and scale 2, logical 20 becomes (20 - 10) * 2 + 5 = 25.
// ToLogicalX undoes these steps in reverse.
double CMapping::ToDeviceX(double x) const {
    return (x - m_winOrgX) * ScaleX() + m_vpOrgX;
}
double CMapping::ToDeviceY(double y) const {
    return (y - m_winOrgY) * ScaleY() + m_vpOrgY;
}
double CMapping::ToLogicalX(double x) const {
    return (x - m_vpOrgX) / ScaleX() + m_winOrgX;
}
double CMapping::ToLogicalY(double y) const {
    return (y - m_vpOrgY) / ScaleY() + m_winOrgY;
}
