// Feeds arbitrary bytes as REG.DAT to the registration database's reader,
// then asks it for the keys the editor and the shell use and for keys named
// by the input, with buffers of every small size.

#include "platform/system/RegistrationDatabase.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string g_strDatabase;

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

void Query(const char* pszKey, LONG nSize) {
    char szValue[600];
    std::memset(szValue, 'x', sizeof szValue);
    LONG cb = nSize;
    const LONG nResult = RegQueryValue(HKEY_CLASSES_ROOT, pszKey, szValue, &cb);
    if (nResult == ERROR_SUCCESS && nSize > 0) {
        Check(cb >= 1 && cb <= nSize);
        Check(szValue[cb - 1] == '\0');
    }
    Check(szValue[nSize > 0 ? nSize : 0] == 'x');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char szDir[] = "/tmp/vellum-regdb-fuzz-XXXXXX";
    Check(mkdtemp(szDir) != nullptr);
    setenv("VELLUM_WINDIR", szDir, 1);
    g_strDatabase = std::string(szDir) + "/REG.DAT";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    std::ofstream(g_strDatabase, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    for (const char* pszKey : {"txtfile", ".txt", "txtfile\\shell\\open\\command",
                               "Vellum.Document\\protocol\\StdFileEditing\\server", "", "\\"})
        Query(pszKey, 520);
    // The first line's text up to its " = " names a key of the file.
    std::string strLine(reinterpret_cast<const char*>(pData), nSize);
    strLine = strLine.substr(0, strLine.find_first_of("\r\n"));
    const size_t nRoot = std::strlen("HKEY_CLASSES_ROOT\\");
    if (strLine.size() > nRoot) {
        const std::string strKey = strLine.substr(nRoot, strLine.find(" = ") - nRoot);
        for (LONG n = 0; n < 8; ++n)
            Query(strKey.c_str(), n);
    }
    return 0;
}
