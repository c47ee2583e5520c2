/*
 * Installs one file of the file table at a time and puts any failure into words. InstallPair looks
 * up the two names and calls InstallFile, which finds the source, checks its header, expands it
 * into a CInstallTarget's temporary file and commits that over the destination. A failure comes
 * back as a string id, which InstallPair turns into a line of the caller's report, so one bad file
 * does not stop the next. g_strInstallDir carries the accepted directory from the path dialog to
 * the copying notice.
 */
#include "setup/Install.h"

#include "platform/lz/LzExpand.h"
#include "platform/lz/LzFileSearch.h"
#include "platform/lz/SzddHeader.h"
#include "platform/system/DosPath.h"
#include "setup/InstallTarget.h"
#include "setup/SetupIds.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CString g_strInstallDir;

namespace {

// The file that opening the compressed name for reading finds, so that the
// installed file can be given its execute permission.
CString SourcePath(LPCSTR lpszCompressedName) {
    return LzIsBareName(lpszCompressedName) ? LzSearchFile(lpszCompressedName)
                                            : ResolveDosPath(lpszCompressedName);
}

// The name's last character "_" says the file is compressed.
bool IsMarkedCompressed(LPCSTR lpszName) {
    std::size_t n = std::strlen(lpszName);
    return n > 0 && lpszName[n - 1] == '_';
}

// A file marked compressed must begin with a whole, known header; otherwise
// the expansion would copy its bytes as they are, junk in place of a program.
bool IsValidCompressedFile(const CString& strPath) {
    // O_NONBLOCK keeps the open from waiting for a writer if the path names a FIFO.
    int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    BYTE header[SzddHeader::kSize];
    ssize_t n = ::read(fd, header, sizeof header);
    ::close(fd);
    SzddHeader parsed;
    // Testing n first keeps a failed read's -1 from becoming a huge size in the cast.
    return n > 0 &&
           SzddHeader::Parse(header, static_cast<std::size_t>(n), parsed) == SzddStatus::ok;
}

} // namespace

CString InstallPath(LPCSTR lpszDir, LPCSTR lpszInstalledName) {
    return CString(lpszDir) + "\\" + lpszInstalledName;
}

UINT InstallFile(LPCSTR lpszCompressedName, LPCSTR lpszInstalledName, LPCSTR lpszDir) {
    const CString strDestination = InstallPath(lpszDir, lpszInstalledName);
    const CString strSource = SourcePath(lpszCompressedName);
    struct stat st;
    if (strSource.IsEmpty() || ::stat(strSource.c_str(), &st) != 0)
        return IDS_FAILED_NOT_ON_DISK;
    if (IsMarkedCompressed(lpszCompressedName) && !IsValidCompressedFile(strSource))
        return IDS_FAILED_DAMAGED;
    OFSTRUCT ofSource;
    const INT hSource = LZOpenFile(lpszCompressedName, &ofSource, OF_READ);
    if (hSource < 0)
        return hSource == LZERROR_BADINHANDLE ? IDS_FAILED_NOT_ON_DISK : IDS_FAILED_DAMAGED;
    // From here each return without a successful Commit lets the destructor remove the temporary
    // file.
    CInstallTarget target(strDestination);
    OFSTRUCT ofDest;
    // A failed Create yields a negative code too, so the branch below also closes the source then.
    const INT hDest = target.Create() ? LZOpenFile(target.GetTempPath(), &ofDest, OF_CREATE)
                                      : LZERROR_BADOUTHANDLE;
    if (hDest < 0) {
        LZClose(hSource);
        return IDS_FAILED_CANNOT_WRITE;
    }
    const LONG cbExpanded = LZCopy(hSource, hDest);
    LZClose(hSource);
    LZClose(hDest);
    // Write errors are blamed on the destination; other negative results, below, on the source.
    if (cbExpanded == LZERROR_WRITE || cbExpanded == LZERROR_BADOUTHANDLE)
        return IDS_FAILED_CANNOT_WRITE;
    if (cbExpanded < 0)
        return IDS_FAILED_DAMAGED;
    return target.Commit(strSource) ? 0 : IDS_FAILED_CANNOT_WRITE;
}

void InstallPair(UINT nIDCompressedName, LPCSTR lpszDir, CString* pstrFailures) {
    CString strCompressedName;
    CString strInstalledName;
    strCompressedName.LoadString(nIDCompressedName);
    // The installed name is the next string: id 1 is "VELLUM.EX_", id 2 "VELLUM.EXE".
    strInstalledName.LoadString(nIDCompressedName + 1);
    const UINT nIDWhy = InstallFile(strCompressedName, strInstalledName, lpszDir);
    if (nIDWhy == 0)
        return;
    CString strWhy;
    strWhy.LoadString(nIDWhy);
    *pstrFailures += InstallPath(lpszDir, strInstalledName) + ": " +
                     AfxFormatString(strWhy, strCompressedName) + "\n";
}

BOOL MakeOneDirectory(LPCSTR lpszDir) {
    return ::mkdir(ResolveDosPath(lpszDir).c_str(), 0777) == 0;
}
