// The 3-D controls and OLE user-interface libraries: real shared objects
// with their entry points by name, and the platform's use of the 3-D
// controls library from the system directory when it is installed there.

#include "platform/ctl3d/Ctl3dExports.h"
#include "platform/framework/Ctl3d.h"
#include "platform/ole/OleInit.h"
#include "platform/oleui/OleUiExports.h"
#include "tests/system/TempDirs.h"

#include <dlfcn.h>
#include <filesystem>

namespace {

// Makes a handle that only stands for a program: the tests tell programs apart by its value, and
// no module lies behind it.
HINSTANCE Instance(std::uintptr_t n) {
    return reinterpret_cast<HINSTANCE>(n);
}

// A library opened by the test, closed at the end of it.
class Library {
public:
    explicit Library(const std::string& path, int nFlags = RTLD_NOW | RTLD_LOCAL)
        : m_hModule(::dlopen(path.c_str(), nFlags)) {}
    // Each successful dlopen, even one with RTLD_NOLOAD, adds a reference. Dropping it here is
    // what lets the tests see whether the platform itself still holds the library.
    ~Library() {
        if (m_hModule)
            ::dlclose(m_hModule);
    }
    // A copy would close the same handle a second time and take away a reference that belongs to
    // someone else.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool IsLoaded() const { return m_hModule != nullptr; }
    // Gives null for a name the library does not export. The cast is unchecked, so F must match
    // the exported function. Call it only when IsLoaded() holds: on Linux a null handle is
    // RTLD_DEFAULT, and dlsym would search the whole process instead.
    template <typename F> F Entry(const char* pszName) const {
        return reinterpret_cast<F>(::dlsym(m_hModule, pszName));
    }

private:
    void* m_hModule;
};

// Whether the process has the library of that path loaded, without loading it.
bool IsLoadedInProcess(const std::string& path) {
    // RTLD_NOLOAD gives a handle only for a library already resident. The temporary closes it
    // again at the end of the statement, so the question does not keep the library loaded.
    return Library(path, RTLD_NOW | RTLD_NOLOAD).IsLoaded();
}

TEST(SharedLibraryTest, ctl3dLibraryKeepsTheRegistrationsProgramsMake) {
    Library library(CTL3D_LIBRARY);
    ASSERT_TRUE(library.IsLoaded()) << ::dlerror();
    auto pfnRegister = library.Entry<PFNCTL3DREGISTER>("Ctl3dRegister");
    auto pfnAutoSubclass = library.Entry<PFNCTL3DAUTOSUBCLASS>("Ctl3dAutoSubclass");
    auto pfnUnregister = library.Entry<PFNCTL3DUNREGISTER>("Ctl3dUnregister");
    auto pfnColorChange = library.Entry<PFNCTL3DCOLORCHANGE>("Ctl3dColorChange");
    ASSERT_TRUE(pfnRegister && pfnAutoSubclass && pfnUnregister && pfnColorChange);

    // The same question is asked before, during and after the registration, so the changing answer
    // must come from the library's own record.
    EXPECT_FALSE(pfnAutoSubclass(Instance(1))) << "not registered yet";
    EXPECT_TRUE(pfnRegister(Instance(1)));
    EXPECT_TRUE(pfnAutoSubclass(Instance(1)));
    EXPECT_FALSE(pfnAutoSubclass(Instance(2))) << "another program";
    EXPECT_TRUE(pfnColorChange());
    EXPECT_TRUE(pfnUnregister(Instance(1)));
    EXPECT_FALSE(pfnAutoSubclass(Instance(1)));
}

TEST(SharedLibraryTest, oleUiLibraryTellsItsVersionAndThatItIsUsable) {
    Library oleui(OLEUI_LIBRARY);
    ASSERT_TRUE(oleui.IsLoaded()) << ::dlerror();
    auto pfnVersion = oleui.Entry<PFNOLEUIVERSION>("OleUIVersion");
    auto pfnAvailable = oleui.Entry<PFNOLEUIAVAILABLE>("OleUIAvailable");
    ASSERT_TRUE(pfnVersion && pfnAvailable);
    EXPECT_EQ(pfnVersion(), kOleUiVersion);
    EXPECT_TRUE(pfnAvailable());
}

class Ctl3dPlatformTest : public TempDirTest {
protected:
    // Copies a library to the name and place where the platform looks for it. The copy is a file
    // of its own, so a check by its path does not meet the library the copy was made from.
    // copy_file throws when the target exists, so call this once per test.
    std::string InstallLibrary(const std::string& bytesFrom = CTL3D_LIBRARY) {
        std::filesystem::create_directories(m_windir + "/SYSTEM");
        const std::string path = m_windir + "/SYSTEM/" + kCtl3dLibraryName;
        std::filesystem::copy_file(bytesFrom, path);
        return path;
    }
};

TEST_F(Ctl3dPlatformTest, callsGoThroughTheLibraryInTheSystemDirectory) {
    const std::string path = InstallLibrary();

    ASSERT_TRUE(Ctl3dRegister(Instance(7)));
    {
        // This handle is a further reference to the library. The block ends it before
        // Ctl3dUnregister, or the library would still be loaded at the last check.
        Library loaded(path, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_TRUE(loaded.IsLoaded()) << "the registration loads the library";
        auto pfnAutoSubclass = loaded.Entry<PFNCTL3DAUTOSUBCLASS>("Ctl3dAutoSubclass");
        EXPECT_TRUE(pfnAutoSubclass(Instance(7))) << "the library knows the program";
        EXPECT_FALSE(pfnAutoSubclass(Instance(8)));
    }
    EXPECT_TRUE(Ctl3dAutoSubclass(Instance(7)));
    EXPECT_FALSE(Ctl3dAutoSubclass(Instance(8))) << "the library's answer, not a stand-in's";
    EXPECT_TRUE(Ctl3dColorChange());
    EXPECT_TRUE(Ctl3dUnregister(Instance(7)));
    EXPECT_FALSE(IsLoadedInProcess(path)) << "the last registration undone unloads it";
}

TEST_F(Ctl3dPlatformTest, doesWithoutTheLibraryWhenItIsAbsentOrNotALibrary) {
    for (bool bGarbage : {false, true}) {
        SCOPED_TRACE(bGarbage ? "not a library" : "absent");
        std::string path = m_windir + "/SYSTEM/" + kCtl3dLibraryName;
        // The first pass runs with no file at all; the second puts plain text under the library's
        // name, which dlopen rejects.
        if (bGarbage)
            WriteFile(path, "this is not a shared object");
        EXPECT_TRUE(Ctl3dRegister(Instance(7)));
        // Program 8 never registered, so the real library would answer FALSE; TRUE shows that none
        // was asked.
        EXPECT_TRUE(Ctl3dAutoSubclass(Instance(8))) << "every call succeeds without it";
        EXPECT_TRUE(Ctl3dColorChange());
        EXPECT_TRUE(Ctl3dUnregister(Instance(7)));
    }
}

TEST_F(Ctl3dPlatformTest, leavesALibraryWithoutTheEntryPointsAlone) {
    // A genuine shared object under the expected name: opening it works, and only the lookup of
    // the entry points can turn it down.
    const std::string path = InstallLibrary(OLEUI_LIBRARY);

    EXPECT_TRUE(Ctl3dRegister(Instance(7)));
    EXPECT_TRUE(Ctl3dAutoSubclass(Instance(8)));
    // Checked while the registration still stands, so the library was let go when it was turned
    // down and not by the Ctl3dUnregister below.
    EXPECT_FALSE(IsLoadedInProcess(path));
    EXPECT_TRUE(Ctl3dUnregister(Instance(7)));
}

// The embedding start finds the user-interface library in the system
// directory and does without it when it is absent.
TEST_F(Ctl3dPlatformTest, oleStartUsesTheUserInterfaceLibraryWhenInstalled) {
    EXPECT_TRUE(AfxOleInit());
    EXPECT_FALSE(AfxOleUILoaded());

    std::filesystem::create_directories(m_windir + "/SYSTEM");
    const std::string path = m_windir + "/SYSTEM/" + kOleUiLibraryName;
    std::filesystem::copy_file(OLEUI_LIBRARY, path);
    // The second start has to look in the directory again: the absence found by the first must not
    // be remembered.
    EXPECT_TRUE(AfxOleInit());
    EXPECT_TRUE(AfxOleUILoaded());
    EXPECT_TRUE(IsLoadedInProcess(path));
}

} // namespace
