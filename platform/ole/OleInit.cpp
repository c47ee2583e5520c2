#include "platform/ole/OleInit.h"

#include "platform/oleui/OleUiExports.h"
#include "platform/system/DosPath.h"
#include "platform/system/WindowsDirectory.h"

#include <dlfcn.h>

namespace {

BOOL g_bUserCtrl = TRUE;
void* g_hOleUi = nullptr;

// The user-interface library in the system directory, when it is there and
// is the library it claims to be; nullptr otherwise.
void* LoadOleUiLibrary() {
    // The installer's copy may have met the name in another case.
    const CString strPath = ResolveDosPath(GetSystemDirectory() + "\\" + kOleUiLibraryName);
    void* hModule = ::dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!hModule)
        return nullptr;
    auto pfnVersion = reinterpret_cast<PFNOLEUIVERSION>(::dlsym(hModule, "OleUIVersion"));
    auto pfnAvailable = reinterpret_cast<PFNOLEUIAVAILABLE>(::dlsym(hModule, "OleUIAvailable"));
    if (pfnVersion && pfnAvailable)
        return hModule;
    ::dlclose(hModule);
    return nullptr;
}

} // namespace

// The embedding layer itself is our own and always present. What can be
// checked is the user-interface library: without it the program does
// without; with it, its major version must be the one this layer was built
// for, as the old start tested the libraries' build version.
BOOL AfxOleInit() {
    if (!g_hOleUi)
        g_hOleUi = LoadOleUiLibrary();
    if (!g_hOleUi)
        return TRUE;
    auto pfnVersion = reinterpret_cast<PFNOLEUIVERSION>(::dlsym(g_hOleUi, "OleUIVersion"));
    auto pfnAvailable = reinterpret_cast<PFNOLEUIAVAILABLE>(::dlsym(g_hOleUi, "OleUIAvailable"));
    return HIWORD(pfnVersion()) == HIWORD(kOleUiVersion) && pfnAvailable();
}

BOOL AfxOleUILoaded() {
    return g_hOleUi != nullptr;
}

void AfxOleSetUserCtrl(BOOL bUserCtrl) {
    g_bUserCtrl = bUserCtrl;
}
BOOL AfxOleGetUserCtrl() {
    return g_bUserCtrl;
}
