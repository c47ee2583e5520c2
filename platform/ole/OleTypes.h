#pragma once
// The identifiers and enumerations of the embedding layer.

#include "platform/gdi/WinGdi.h"
#include "platform/system/WinTypes.h"

// A class identifier: 16 bytes.
struct CLSID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
    friend bool operator==(const CLSID&, const CLSID&) = default;
};
using REFCLSID = const CLSID&;
static_assert(sizeof(CLSID) == 16);

// How an item is drawn.
enum DVASPECT : DWORD {
    DVASPECT_CONTENT = 1,
    DVASPECT_THUMBNAIL = 2,
    DVASPECT_ICON = 4,
    DVASPECT_DOCPRINT = 8
};

// What kind of server an application registers as.
enum OLE_APPTYPE {
    OAT_INPLACE_SERVER = 0,
    OAT_SERVER = 1,
    OAT_CONTAINER = 2,
    OAT_DISPATCH_OBJECT = 3
};

// Clipboard formats; CF_TEXT is text in the ANSI code page ending in a zero byte.
using CLIPFORMAT = WORD;
constexpr CLIPFORMAT CF_TEXT = 1;

// The storage media a format can be rendered on.
enum TYMED : DWORD {
    TYMED_NULL = 0,
    TYMED_HGLOBAL = 1,
    TYMED_FILE = 2,
    TYMED_ISTREAM = 4,
    TYMED_ISTORAGE = 8
};

// A format with its aspect and media.
struct FORMATETC {
    CLIPFORMAT cfFormat = 0;
    DVASPECT dwAspect = DVASPECT_CONTENT;
    LONG lindex = -1;
    DWORD tymed = TYMED_HGLOBAL;
};
using LPFORMATETC = FORMATETC*;

// The verbs every object knows; the class's own verbs count from 0.
constexpr LONG OLEIVERB_PRIMARY = 0;
constexpr LONG OLEIVERB_SHOW = -1;
constexpr LONG OLEIVERB_OPEN = -2;
constexpr LONG OLEIVERB_HIDE = -3;
