#include "ForeignLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const char kLocaleName[] = "de_DE.UTF-8";

// The directory of the compiled locale, removed when the test program ends.
struct LocaleDirectory {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vellum-locale-" + std::to_string(getpid()));
    ~LocaleDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

// Compiles the locale once per test program; the system's own copy is used
// when it has one.
bool CompileLocale() {
    static LocaleDirectory directory;
    static bool bCompiled = [] {
        std::string strDir = directory.path.string();
        std::filesystem::create_directories(strDir);
        std::string strCommand =
            "localedef -i de_DE -f UTF-8 " + strDir + "/" + kLocaleName + " >/dev/null 2>&1";
        if (std::system(strCommand.c_str()) != 0)
            return false;
        setenv("LOCPATH", strDir.c_str(), 1);
        return true;
    }();
    return bCompiled;
}

} // namespace

bool SetForeignLocale() {
    if (std::setlocale(LC_ALL, kLocaleName) != nullptr)
        return true;
    return CompileLocale() && std::setlocale(LC_ALL, kLocaleName) != nullptr;
}

void RestoreCLocale() {
    std::setlocale(LC_ALL, "C");
}
