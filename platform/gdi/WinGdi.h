#pragma once
// The drawing system's constants and records: stock objects, mapping modes,
// device capabilities, escapes, raster operations, text and drawing flags,
// the text metrics, bitmap and document records, in their 16-bit forms.

#include "platform/system/WinTypes.h"

// A device context handle names the device a CDC draws on.
class CGdiDevice;
using HDC = CGdiDevice*;

// Drawing-object handles are opaque; only the drawing library looks inside.
struct HGDIOBJ__;
using HGDIOBJ = HGDIOBJ__*;
using HFONT = HGDIOBJ;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HBITMAP = HGDIOBJ;

// An icon loaded from the program's resources; it belongs to the system.
struct HICON__;
using HICON = HICON__*;

using LPINT = int*;

// A size with 32-bit members: extents in HIMETRIC outgrow 16 bits.
struct SIZEL {
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const SIZEL&, const SIZEL&) = default;
};

// Stock objects.
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    OEM_FIXED_FONT = 10,
    ANSI_FIXED_FONT = 11,
    ANSI_VAR_FONT = 12,
    SYSTEM_FONT = 13,
    DEVICE_DEFAULT_FONT = 14,
    SYSTEM_FIXED_FONT = 16,
};

// Mapping modes.
enum : int {
    MM_TEXT = 1,
    MM_LOMETRIC = 2,
    MM_HIMETRIC = 3,
    MM_LOENGLISH = 4,
    MM_HIENGLISH = 5,
    MM_TWIPS = 6,
    MM_ISOTROPIC = 7,
    MM_ANISOTROPIC = 8,
};

// Device capabilities.
enum : int {
    DRIVERVERSION = 0,
    TECHNOLOGY = 2,
    HORZSIZE = 4,
    VERTSIZE = 6,
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    NUMCOLORS = 24,
    ASPECTX = 40,
    ASPECTY = 42,
    ASPECTXY = 44,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    PHYSICALWIDTH = 110,
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};
// Technologies.
enum : int { DT_PLOTTER = 0, DT_RASDISPLAY = 1, DT_RASPRINTER = 2, DT_METAFILE = 5 };

// Printer escapes.
enum : int {
    NEWFRAME = 1,
    ABORTDOC = 2,
    QUERYESCSUPPORT = 8,
    GETPHYSPAGESIZE = 12,
    GETPRINTINGOFFSET = 13,
};
// The error result of the document and page calls.
constexpr int SP_ERROR = -1;

// Background modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Pen styles.
enum : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5
};

// Raster operations of the block transfers.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// ExtTextOut options.
enum : UINT { ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004 };

// DrawText formats.
enum : UINT {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
};

// Region results of the clipping calls.
enum : int { ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

// Font families and pitches (the low bits of lfPitchAndFamily), character
// sets and precisions.
enum : BYTE {
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30,
    FF_SCRIPT = 0x40,
    FF_DECORATIVE = 0x50,
};
enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, OEM_CHARSET = 255 };
enum : BYTE { OUT_DEFAULT_PRECIS = 0, CLIP_DEFAULT_PRECIS = 0, DEFAULT_QUALITY = 0 };
constexpr INT16 FW_DONTCARE = 0;
constexpr INT16 FW_THIN = 100;
constexpr INT16 FW_LIGHT = 300;
constexpr INT16 FW_MEDIUM = 500;
constexpr INT16 FW_SEMIBOLD = 600;
constexpr INT16 FW_EXTRABOLD = 800;
constexpr INT16 FW_HEAVY = 900;

// The measurements of the font selected in a device context, in logical units.
struct TEXTMETRIC {
    INT16 tmHeight = 0;
    INT16 tmAscent = 0;
    INT16 tmDescent = 0;
    INT16 tmInternalLeading = 0;
    INT16 tmExternalLeading = 0;
    INT16 tmAveCharWidth = 0;
    INT16 tmMaxCharWidth = 0;
    INT16 tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmFirstChar = 0;
    BYTE tmLastChar = 0;
    BYTE tmDefaultChar = 0;
    BYTE tmBreakChar = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
    INT16 tmOverhang = 0;
    INT16 tmDigitizedAspectX = 0;
    INT16 tmDigitizedAspectY = 0;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// A bitmap's description.
struct BITMAP {
    INT16 bmType = 0;
    INT16 bmWidth = 0;
    INT16 bmHeight = 0;
    INT16 bmWidthBytes = 0;
    BYTE bmPlanes = 0;
    BYTE bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// A pen's and a brush's description.
struct LOGPEN {
    UINT lopnStyle = PS_SOLID;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};
enum : UINT { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL };
struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    INT16 lbHatch = 0;
};

// A print job's description: its name, and optionally the file the job is
// printed to.
struct DOCINFO {
    INT16 cbSize = sizeof(DOCINFO);
    LPCSTR lpszDocName = nullptr;
    LPCSTR lpszOutput = nullptr;
};

// The colour parts of a COLORREF.
constexpr BYTE GetRValue(COLORREF rgb) {
    return static_cast<BYTE>(rgb & 0xFF);
}
constexpr BYTE GetGValue(COLORREF rgb) {
    return static_cast<BYTE>((rgb >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF rgb) {
    return static_cast<BYTE>((rgb >> 16) & 0xFF);
}

// A handle to one of the stock objects above; it is never deleted.
HGDIOBJ GetStockObject(int nIndex);
