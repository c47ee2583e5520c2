/*
 * Forks a child, changes its rights or its mounts there and runs the check in it, so the test
 * process itself stays as it was. The exit status carries the result back, which leaves a check
 * the codes 0 to 255, with kChildSkipped taken for a failed set-up.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int RunInChild(const std::function<bool()>& setUp, const std::function<int()>& check) {
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(setUp() ? check() : kChildSkipped);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool WriteProcFile(const char* pszPath, const std::string& text) {
    int fd = ::open(pszPath, O_WRONLY);
    bool bDone = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    if (fd >= 0)
        ::close(fd);
    return bDone;
}

// A mount namespace of our own: as root directly, else inside a user
// namespace that maps us to root.
bool EnterMountNamespace() {
    if (::geteuid() == 0)
        return ::unshare(CLONE_NEWNS) == 0;
    // Both ids are read before unshare, since afterwards they show as unmapped.
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    // setgroups must be denied first, as the kernel otherwise refuses a gid_map from an
    // unprivileged process.
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

} // namespace

int RunUnprivileged(const std::function<int()>& check) {
    return RunInChild(
        [] {
            if (::geteuid() != 0)
                return true;
            // The group goes first: once the user id is given up, the process may no longer change
            // its group.
            return ::setgid(65534) == 0 && ::setuid(65534) == 0;
        },
        check);
}

int RunWithoutProc(const std::function<int()>& check) {
    return RunInChild(
        [] {
            // Mounts are made private so that the new one does not spread to the parent namespace.
            // /proc is covered last because the id maps are written through it.
            return EnterMountNamespace() &&
                   ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("empty", "/proc", "tmpfs", 0, "size=16k") == 0;
        },
        check);
}

int RunOnTinyDisk(const char* pszMountPoint, const std::function<int()>& check) {
    return RunInChild(
        [pszMountPoint] {
            return EnterMountNamespace() &&
                   ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tiny", pszMountPoint, "tmpfs", 0, "size=16k") == 0;
        },
        check);
}
