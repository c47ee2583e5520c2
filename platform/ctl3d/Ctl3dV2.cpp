// The 3-D controls library. Programs of the old system registered with it so
// that it could draw their dialog controls with a raised, chiselled look.
// On this platform Qt's style already draws every control in the desktop's
// look, so the library draws nothing: it keeps the registrations that
// programs make, so that its answers are those of the real library (a
// program that has not registered cannot have its dialogs subclassed), and
// it is honest about doing no drawing of its own.

#include "platform/ctl3d/Ctl3dExports.h"

#include <set>

namespace {

std::set<HINSTANCE>& Registered() {
    static std::set<HINSTANCE> instances;
    return instances;
}

std::set<HINSTANCE>& AutoSubclassed() {
    static std::set<HINSTANCE> instances;
    return instances;
}

} // namespace

#define CTL3D_EXPORT extern "C" __attribute__((visibility("default")))

// Registering twice is harmless: the second call finds the program known.
CTL3D_EXPORT BOOL Ctl3dRegister(HINSTANCE hInstance) {
    Registered().insert(hInstance);
    return TRUE;
}

// Dialogs of a registered program would from now on get the 3-D look; the
// look itself comes from Qt's style.
CTL3D_EXPORT BOOL Ctl3dAutoSubclass(HINSTANCE hInstance) {
    if (!Registered().contains(hInstance))
        return FALSE;
    AutoSubclassed().insert(hInstance);
    return TRUE;
}

CTL3D_EXPORT BOOL Ctl3dUnregister(HINSTANCE hInstance) {
    AutoSubclassed().erase(hInstance);
    Registered().erase(hInstance);
    return TRUE;
}

// The real library rebuilt its brushes from the new system colours here. Qt
// follows the desktop's palette by itself, so there is nothing to rebuild.
CTL3D_EXPORT BOOL Ctl3dColorChange() {
    return TRUE;
}
