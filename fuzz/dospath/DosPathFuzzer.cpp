// Feeds arbitrary paths to DOS path resolution on a drive C: of a few
// files and folders. A path from the root of C: never leaves the drive's
// folder, whatever its ".." parts, and the full path of a name on a mapped
// drive or on the host is absolute.

#include "platform/system/DosPath.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string g_strDrive;

void Check(bool bCondition) {
    if (!bCondition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char szDir[] = "/tmp/vellum-dospath-fuzz-XXXXXX";
    Check(mkdtemp(szDir) != nullptr);
    g_strDrive = szDir;
    std::filesystem::create_directories(g_strDrive + "/Windows/System");
    std::ofstream(g_strDrive + "/Windows/Win.ini") << "[windows]\n";
    std::ofstream(g_strDrive + "/CONFIG.SYS") << "FILES=30\n";
    std::ofstream(g_strDrive + "/config.sys") << "files=30\n";
    setenv("VELLUM_DRIVE_C", szDir, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    const std::string strPath(reinterpret_cast<const char*>(pData), nSize);
    const std::string strName = strPath.c_str();
    const CString strResolved = ResolveDosPath(strName.c_str());
    const bool bFromRoot = strName.size() >= 3 && (strName[0] == 'C' || strName[0] == 'c') &&
                           strName[1] == ':' && (strName[2] == '\\' || strName[2] == '/');
    if (bFromRoot)
        Check(strResolved.str().rfind(g_strDrive, 0) == 0);
    // A name on a drive that is not mapped stays as typed, so that it names no file.
    const bool bUnmapped = strName.size() >= 2 &&
                           std::isalpha(static_cast<unsigned char>(strName[0])) &&
                           strName[1] == ':' && GetDriveRoot(strName[0]).IsEmpty();
    const CString strFull = AfxFullPath(strName.c_str());
    if (bUnmapped)
        Check(strFull.str() == strName);
    else
        Check(!strFull.IsEmpty() && strFull.str().front() == '/');
    return 0;
}
