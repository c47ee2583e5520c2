// The OLE user-interface library. On the old system it held the standard
// dialogs of embedding (Insert Object, Paste Special, Links, Convert) that
// containers show. The editor is a server and shows none of them, so the
// library offers what a program asks of it before it would: which version is
// installed, and whether its dialogs can be used.

#include "platform/oleui/OleUiExports.h"

#define OLEUI_EXPORT extern "C" __attribute__((visibility("default")))

OLEUI_EXPORT DWORD OleUIVersion() {
    return kOleUiVersion;
}

// The library needs nothing beyond itself, so once it is loaded it is usable.
OLEUI_EXPORT BOOL OleUIAvailable() {
    return TRUE;
}
