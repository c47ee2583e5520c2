#include "platform/system/SettingsFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int ReadSettingsFile(const std::string& path, std::string* pText) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st;
    int osError = ::fstat(fd, &st) != 0 ? errno : 0;
    if (osError == 0 && !S_ISREG(st.st_mode))
        osError = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    std::string text;
    char buf[8192];
    // The size fstat reports is only a hint (files under /proc report 0):
    // the end of the file is where read says it is.
    while (osError == 0) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            osError = errno;
        else if (n == 0)
            break;
        else if (text.size() + static_cast<std::size_t>(n) > kMaxSettingsFileSize)
            osError = EFBIG;
        else
            text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (osError == 0)
        *pText = std::move(text);
    return osError;
}
