#include "setup/Install.h"

#include "platform/lz/LzExpand.h"
#include "platform/lz/LzFileSearch.h"
#include "platform/system/DosPath.h"
#include "setup/InstallTarget.h"

#include <sys/stat.h>

CString g_strInstallDir;

namespace {

// The file that opening the compressed name for reading finds, so that the
// installed file can be given its execute permission.
CString SourcePath(LPCSTR lpszCompressedName) {
    return LzIsBareName(lpszCompressedName) ? LzSearchFile(lpszCompressedName)
                                            : ResolveDosPath(lpszCompressedName);
}

} // namespace

CString InstallPath(LPCSTR lpszDir, LPCSTR lpszInstalledName) {
    return CString(lpszDir) + "\\" + lpszInstalledName;
}

void InstallFile(LPCSTR lpszCompressedName, LPCSTR lpszInstalledName, LPCSTR lpszDir) {
    const CString strDestination = InstallPath(lpszDir, lpszInstalledName);
    OFSTRUCT ofSource;
    const INT hSource = LZOpenFile(lpszCompressedName, &ofSource, OF_READ);
    if (hSource < 0)
        return;
    CInstallTarget target(strDestination);
    OFSTRUCT ofDest;
    const INT hDest = target.Create() ? LZOpenFile(target.GetTempPath(), &ofDest, OF_CREATE)
                                      : LZERROR_BADOUTHANDLE;
    if (hDest < 0) {
        LZClose(hSource);
        return;
    }
    const LONG cbExpanded = LZCopy(hSource, hDest);
    LZClose(hSource);
    LZClose(hDest);
    if (cbExpanded >= 0)
        target.Commit(SourcePath(lpszCompressedName));
}

void InstallPair(UINT nIDCompressedName, LPCSTR lpszDir) {
    CString strCompressedName;
    CString strInstalledName;
    strCompressedName.LoadString(nIDCompressedName);
    strInstalledName.LoadString(nIDCompressedName + 1);
    InstallFile(strCompressedName, strInstalledName, lpszDir);
}

BOOL MakeOneDirectory(LPCSTR lpszDir) {
    return ::mkdir(ResolveDosPath(lpszDir).c_str(), 0777) == 0;
}
