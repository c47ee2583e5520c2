#include "platform/framework/Ctl3d.h"

// Qt's style draws every dialog control in the look of the desktop, so there
// is nothing to register: each call succeeds as the library's did.
BOOL Ctl3dRegister(HINSTANCE) {
    return TRUE;
}
BOOL Ctl3dAutoSubclass(HINSTANCE) {
    return TRUE;
}
BOOL Ctl3dUnregister(HINSTANCE) {
    return TRUE;
}
