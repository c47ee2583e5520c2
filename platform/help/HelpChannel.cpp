#include "platform/help/HelpChannel.h"

#include <QElapsedTimer>
#include <QLocalSocket>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxReply = 64 * 1024;

std::string BaseDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return std::string(runtime) + "/vellum-help";
    return "/tmp/vellum-help-" + std::to_string(::getuid());
}

// Another user could have made the directory first, or made it a link to a
// place of theirs: only a real directory of ours, closed to others, will do.
bool IsPrivateDirectory(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace

std::string HelpChannel::Directory() {
    const std::string path = BaseDirectory();
    ::mkdir(path.c_str(), 0700);
    return IsPrivateDirectory(path) ? path : std::string();
}

std::string HelpChannel::SocketPath() {
    const std::string directory = Directory();
    return directory.empty() ? directory : directory + "/viewer.sock";
}

std::string HelpChannel::LockPath() {
    const std::string directory = Directory();
    return directory.empty() ? directory : directory + "/viewer.lock";
}

bool HelpChannel::Transact(const std::string& line, std::string& reply, int nConnectMs,
                           int nReplyMs) {
    const std::string path = SocketPath();
    if (path.empty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path));
    if (!socket.waitForConnected(nConnectMs))
        return false;
    socket.write(QByteArray::fromStdString(line + "\n"));
    QElapsedTimer timer;
    timer.start();
    if (!socket.waitForBytesWritten(nReplyMs))
        return false;
    QByteArray data;
    while (!data.contains('\n')) {
        const qint64 nLeft = nReplyMs - timer.elapsed();
        if (socket.bytesAvailable() == 0 && (nLeft <= 0 || !socket.waitForReadyRead(int(nLeft))))
            return false;
        data += socket.readAll();
        if (data.size() > kMaxReply)
            return false;
    }
    reply = data.left(data.indexOf('\n')).toStdString();
    return true;
}

bool HelpChannel::IsAnswering(int nConnectMs) {
    const std::string path = SocketPath();
    if (path.empty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path));
    return socket.waitForConnected(nConnectMs);
}
