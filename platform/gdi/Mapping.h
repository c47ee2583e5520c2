#pragma once
// The mapping from a context's logical coordinates to its device's pixels:
// the mapping mode with its window and viewport origins and extents.

#include "platform/system/WinTypes.h"

class CMapping {
public:
    void SetResolution(int nDpiX, int nDpiY);
    // Sets the mode; the fixed modes also set their extents. The old mode.
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_nMapMode; }

    // The extents change only in MM_ISOTROPIC and MM_ANISOTROPIC; FALSE elsewhere.
    BOOL SetWindowExt(int cx, int cy);
    BOOL SetViewportExt(int cx, int cy);
    void SetWindowOrg(int x, int y);
    void SetViewportOrg(int x, int y);
    SIZE GetWindowExt() const;
    SIZE GetViewportExt() const;
    POINT GetWindowOrg() const;
    POINT GetViewportOrg() const;

    // Device pixels per logical unit (negative where the axis points up).
    double ScaleX() const;
    double ScaleY() const;
    double ToDeviceX(double x) const;
    double ToDeviceY(double y) const;
    double ToLogicalX(double x) const;
    double ToLogicalY(double y) const;

private:
    void SetFixedExtents(int nLogicalPerInch, bool bYUp);
    void MakeIsotropic();
    int m_nMapMode = 1; // MM_TEXT
    int m_nDpiX = 96;
    int m_nDpiY = 96;
    int m_winOrgX = 0, m_winOrgY = 0, m_vpOrgX = 0, m_vpOrgY = 0;
    int m_winExtX = 1, m_winExtY = 1, m_vpExtX = 1, m_vpExtY = 1;
};
