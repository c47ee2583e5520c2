#include "platform/help/WinHelp.h"

#include "platform/help/HelpChannel.h"
#include "platform/help/HelpRequest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

// The editor waits at most this long for a running viewer, so that a help
// request never holds up its window for more than a moment.
constexpr int kConnectMs = 200;
constexpr int kReplyMs = 1000;
// After starting the viewer, how long to wait for it to take requests, so
// that the next request reuses it instead of starting another.
constexpr int kStartWaitMs = 500;
constexpr const char kViewerName[] = "vellum-help";

std::string ExecutableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    const std::string path(buffer, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/'));
}

bool IsExecutable(const std::string& path) {
    return ::access(path.c_str(), X_OK) == 0;
}

// The viewer beside the running program, else the first one on PATH.
std::string FindViewer(const std::string& executableDir) {
    if (!executableDir.empty() && IsExecutable(executableDir + "/" + kViewerName))
        return executableDir + "/" + kViewerName;
    const char* path = std::getenv("PATH");
    const std::string directories = path ? path : "";
    for (std::size_t start = 0; start < directories.size();) {
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::string candidate = directories.substr(start, end - start) + "/" + kViewerName;
        if (end > start && IsExecutable(candidate))
            return candidate;
        start = end + 1;
    }
    return {};
}

// The viewer runs in a working directory of its own, so a relative name
// with a directory is completed here; a bare name is left for the viewer
// to look for.
std::string HelpFileForViewer(LPCSTR lpszHelpFile) {
    std::string name = lpszHelpFile ? lpszHelpFile : "";
    const bool bHasDirectory = name.find_first_of("/\\:") != std::string::npos;
    const bool bAbsolute =
        !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
    char cwd[PATH_MAX];
    if (bHasDirectory && !bAbsolute && ::getcwd(cwd, sizeof cwd))
        name = std::string(cwd) + "/" + name;
    return name;
}

bool MakeRequest(HWND hWndMain, LPCSTR lpszHelpFile, UINT uCommand, DWORD dwData,
                 HelpRequest& request) {
    switch (uCommand) {
    case HELP_CONTEXT:
        request.command = HelpRequest::Command::context;
        break;
    case HELP_INDEX:
        request.command = HelpRequest::Command::contents;
        break;
    case HELP_QUIT:
        request.command = HelpRequest::Command::quit;
        break;
    default:
        return false;
    }
    if (request.command != HelpRequest::Command::quit && (!lpszHelpFile || !*lpszHelpFile))
        return false;
    request.data = uCommand == HELP_CONTEXT ? dwData : 0;
    request.owner = reinterpret_cast<std::uintptr_t>(hWndMain);
    request.pid = static_cast<std::uint64_t>(::getpid());
    request.helpFile = HelpFileForViewer(lpszHelpFile);
    request.requesterDir = ExecutableDirectory();
    return true;
}

// A detached process is no child of ours: once ended it may stay a zombie
// until the system reaps it.
bool HasEnded(qint64 pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && line.compare(end, 3, ") Z") == 0;
}

// The new viewer carries out the first request itself, so it is delivered
// however long the viewer takes to start; only a viewer that ends before it
// takes requests (it could not start) has failed.
BOOL StartViewer(const std::string& line) {
    const std::string viewer = FindViewer(ExecutableDirectory());
    qint64 pid = 0;
    if (viewer.empty() ||
        !QProcess::startDetached(QString::fromStdString(viewer),
                                 {QStringLiteral("--request"), QString::fromStdString(line)},
                                 QStringLiteral("/"), &pid))
        return FALSE;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStartWaitMs) {
        if (HelpChannel::IsAnswering(50))
            return TRUE;
        if (HasEnded(pid))
            return FALSE;
        QThread::msleep(20);
    }
    return TRUE;
}

} // namespace

BOOL WinHelp(HWND hWndMain, LPCSTR lpszHelpFile, UINT uCommand, DWORD dwData) {
    HelpRequest request;
    if (!MakeRequest(hWndMain, lpszHelpFile, uCommand, dwData, request))
        return FALSE;
    const std::string line = request.Encode();
    std::string reply;
    if (HelpChannel::Transact(line, reply, kConnectMs, kReplyMs))
        return reply.starts_with("OK") ? TRUE : FALSE;
    // With no viewer running there is nothing to close.
    if (request.command == HelpRequest::Command::quit)
        return TRUE;
    return StartViewer(line);
}
