#include "platform/ole/MemFile.h"

#include <sys/mman.h>
#include <unistd.h>

// The file is an anonymous one of the kernel's, so every file call works on
// it unchanged; it goes when the object closes it.
CMemFile::CMemFile(const std::string& strBytes) {
    m_fd = ::memfd_create("object-data", MFD_CLOEXEC);
    if (m_fd < 0)
        throw new CFileException(CFileException::generic, errno, "");
    m_strFileName = "";
    if (!strBytes.empty())
        Write(strBytes.data(), static_cast<UINT>(strBytes.size()));
    SeekToBegin();
}

std::string CMemFile::GetBytes() const {
    std::string strBytes(GetLength(), '\0');
    size_t nDone = 0;
    while (nDone < strBytes.size()) {
        const ssize_t n = ::pread(m_fd, strBytes.data() + nDone, strBytes.size() - nDone,
                                  static_cast<off_t>(nDone));
        if (n <= 0)
            break;
        nDone += static_cast<size_t>(n);
    }
    strBytes.resize(nDone);
    return strBytes;
}

void CMemFile::SeekToBegin() {
    ::lseek(m_fd, 0, SEEK_SET);
}
