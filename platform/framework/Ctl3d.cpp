#include "platform/framework/Ctl3d.h"

#include "platform/ctl3d/Ctl3dExports.h"
#include "platform/system/DosPath.h"
#include "platform/system/WindowsDirectory.h"

#include <dlfcn.h>

namespace {

// The library loaded from the system directory, with its entry points.
struct Ctl3dLibrary {
    void* hModule = nullptr;
    int nRegistrations = 0;
    PFNCTL3DREGISTER pfnRegister = nullptr;
    PFNCTL3DAUTOSUBCLASS pfnAutoSubclass = nullptr;
    PFNCTL3DUNREGISTER pfnUnregister = nullptr;
    PFNCTL3DCOLORCHANGE pfnColorChange = nullptr;

    template <typename F> bool Resolve(F& pfn, const char* pszName) {
        pfn = reinterpret_cast<F>(::dlsym(hModule, pszName));
        return pfn != nullptr;
    }

    // A file of that name that is not the library, or lacks one of its entry
    // points, is left alone: the program then does without, as it does when
    // there is no library at all.
    void Load() {
        // The installer's copy may have met the name in another case.
        const CString strPath = ResolveDosPath(GetSystemDirectory() + "\\" + kCtl3dLibraryName);
        hModule = ::dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!hModule)
            return;
        if (!Resolve(pfnRegister, "Ctl3dRegister") ||
            !Resolve(pfnAutoSubclass, "Ctl3dAutoSubclass") ||
            !Resolve(pfnUnregister, "Ctl3dUnregister") ||
            !Resolve(pfnColorChange, "Ctl3dColorChange"))
            Unload();
    }

    void Unload() {
        if (hModule)
            ::dlclose(hModule);
        const int nKept = nRegistrations;
        *this = Ctl3dLibrary{};
        nRegistrations = nKept;
    }
};

Ctl3dLibrary& Library() {
    static Ctl3dLibrary library;
    return library;
}

} // namespace

BOOL Ctl3dRegister(HINSTANCE hInstance) {
    Ctl3dLibrary& library = Library();
    if (library.nRegistrations++ == 0)
        library.Load();
    return library.hModule ? library.pfnRegister(hInstance) : TRUE;
}

BOOL Ctl3dAutoSubclass(HINSTANCE hInstance) {
    Ctl3dLibrary& library = Library();
    return library.hModule ? library.pfnAutoSubclass(hInstance) : TRUE;
}

BOOL Ctl3dUnregister(HINSTANCE hInstance) {
    Ctl3dLibrary& library = Library();
    const BOOL bResult = library.hModule ? library.pfnUnregister(hInstance) : TRUE;
    if (library.nRegistrations > 0 && --library.nRegistrations == 0)
        library.Unload();
    return bResult;
}

BOOL Ctl3dColorChange() {
    Ctl3dLibrary& library = Library();
    return library.hModule ? library.pfnColorChange() : TRUE;
}
