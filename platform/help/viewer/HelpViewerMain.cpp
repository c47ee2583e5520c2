// The help viewer: one per user session. The first request starts it; later
// ones reach it over the help channel. Started as
//   vellum-help --request LINE   (a request in its text form), or
//   vellum-help FILE             (a help file's contents, for a user).

#include "platform/gdi/BinaryResources.h"
#include "platform/help/HelpChannel.h"
#include "platform/help/HelpRequest.h"
#include "platform/help/viewer/HelpServer.h"
#include "platform/help/viewer/HelpViewerWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How long a second viewer tries to hand its request to the first, which may
// be starting up.
constexpr int kForwardMs = 5000;

// The lock is held for the viewer's whole life; the system drops it when the
// process ends, however it ends, so a stale socket can be told from a live one.
bool TakeChannelLock(const std::string& path) {
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool ForwardToRunningViewer(const std::string& line) {
    QElapsedTimer timer;
    timer.start();
    std::string reply;
    while (timer.elapsed() < kForwardMs) {
        if (HelpChannel::Transact(line, reply, 200, 2000))
            return true;
        QThread::msleep(50);
    }
    return false;
}

bool ParseArguments(const QStringList& arguments, HelpRequest& request, bool& bHasRequest) {
    bHasRequest = false;
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--request")) {
        bHasRequest = HelpRequest::Decode(arguments[2].toStdString(), request);
        return bHasRequest;
    }
    if (arguments.size() == 2 && !arguments[1].startsWith(QLatin1Char('-'))) {
        char cwd[PATH_MAX];
        const std::string name = arguments[1].toStdString();
        request.command = HelpRequest::Command::contents;
        request.helpFile =
            name.find('/') == std::string::npos || name[0] == '/' || !::getcwd(cwd, sizeof cwd)
                ? name
                : std::string(cwd) + "/" + name;
        request.requesterDir = ::getcwd(cwd, sizeof cwd) ? cwd : "";
        bHasRequest = true;
    }
    return arguments.size() == 1 || bHasRequest;
}

} // namespace

std::span<const BinaryResource> vellum_help_icon_resources();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    for (const BinaryResource& icon : vellum_help_icon_resources()) {
        QPixmap picture;
        if (picture.loadFromData(icon.data.data(), static_cast<uint>(icon.data.size())))
            QApplication::setWindowIcon(QIcon(picture));
    }
    HelpRequest first;
    bool bHasFirst = false;
    if (!ParseArguments(app.arguments(), first, bHasFirst)) {
        std::fprintf(stderr, "usage: vellum-help [FILE | --request REQUEST]\n");
        return 2;
    }
    if (!TakeChannelLock(HelpChannel::LockPath())) {
        if (HelpChannel::Directory().empty()) {
            std::fprintf(stderr, "vellum-help: no private directory for the help channel\n");
            return 1;
        }
        return !bHasFirst || ForwardToRunningViewer(first.Encode()) ? 0 : 1;
    }

    HelpViewerWindow window;
    HelpServer server([&window](const HelpRequest& request) {
        if (request.command == HelpRequest::Command::quit)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return window.HandleRequest(request);
    });
    std::string error;
    if (!server.Listen(HelpChannel::SocketPath(), error))
        std::fprintf(stderr, "vellum-help: cannot take requests: %s\n", error.c_str());
    if (bHasFirst && first.command != HelpRequest::Command::quit)
        window.HandleRequest(first);
    else if (!bHasFirst)
        window.show();
    else
        return 0;
    return app.exec();
}
