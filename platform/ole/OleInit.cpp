#include "platform/ole/OleInit.h"

namespace {
BOOL g_bUserCtrl = TRUE;
}

// The embedding layer is our own and always present: there is no library
// version to check, so starting it cannot fail.
BOOL AfxOleInit() {
    return TRUE;
}

void AfxOleSetUserCtrl(BOOL bUserCtrl) {
    g_bUserCtrl = bUserCtrl;
}
BOOL AfxOleGetUserCtrl() {
    return g_bUserCtrl;
}
