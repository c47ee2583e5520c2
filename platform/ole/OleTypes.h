#pragma once
// The identifiers and enumerations of the embedding layer.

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
