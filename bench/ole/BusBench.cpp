// The round trip of a container's bus call: a private session bus, the
// editor started for embedding on it, one object created, then calls as a
// container makes them (the extent, and the picture of a short text).

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Starts a private bus daemon and the editor as child processes, has the editor's factory create
// one object, and times blocking calls on it. TheServer() does this on its first use, and both
// benchmarks share the result. Start registers the connection with Qt as "bench" and stores the
// object's path; Call depends on both. main deletes the server once the benchmarks have run, which
// ends the child processes.
const QString kName = "org.compound.Class_5A1E7C013B2D4E6F9A116C2E0B7D4101";

struct Server {
    QProcess bus;
    QProcess editor;
    QString strObject;

    bool Start() {
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        // The daemon prints its address on standard output; the editor and this program both need
        // it to connect.
        if (!bus.waitForReadyRead(10000))
            return false;
        const QString strAddress = QString::fromUtf8(bus.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", strAddress);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VELLUM_WINDIR", QDir::tempPath() + "/vellum-bus-bench");
        editor.setProcessEnvironment(env);
        editor.start(VELLUM_PROGRAM, {"/Embedding"});
        QDBusConnection connection = QDBusConnection::connectToBus(strAddress, "bench");
        QElapsedTimer timer;
        timer.start();
        // The editor starts asynchronously, so its name is polled every 20 ms, for at most 15
        // seconds; the factory can be called only once the name is there.
        while (!connection.interface()->isServiceRegistered(kName)) {
            if (timer.elapsed() > 15000)
                return false;
            QThread::msleep(20);
        }
        QDBusMessage create = QDBusMessage::createMethodCall(
            kName, "/org/compound/Factory/5A1E7C013B2D4E6F9A116C2E0B7D4101",
            "org.compound.ClassFactory", "CreateObject");
        create.setArguments({QVariant::fromValue(QDBusObjectPath("/"))});
        const QDBusMessage reply = connection.call(create, QDBus::Block, 5000);
        if (reply.arguments().isEmpty())
            return false;
        strObject = qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
        // Must follow the line above, since Call sends to strObject.
        Call("SetData",
             {QString("text/plain;charset=utf-8"), QByteArray("A short text for the picture")});
        return true;
    }
    QDBusMessage Call(const char* pszMethod, const QVariantList& args = {}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kName, strObject, "org.compound.Object", pszMethod);
        call.setArguments(args);
        // Blocks for the reply for up to 5 seconds, so a timed call covers the whole round trip.
        return QDBusConnection(QString("bench")).call(call, QDBus::Block, 5000);
    }
    ~Server() {
        // The editor goes before the bus it is connected to; each wait lets the process end before
        // its QProcess is destroyed.
        editor.kill();
        editor.waitForFinished();
        bus.kill();
        bus.waitForFinished();
    }
};

Server* TheServer() {
    static Server* pServer = [] {
        auto* p = new Server;
        if (!p->Start())
            std::fprintf(stderr, "the server did not start\n");
        return p;
    }();
    return pServer;
}

void BM_GetExtent(benchmark::State& state) {
    // Fetched ahead of the loop so that starting the server is not timed.
    Server* pServer = TheServer();
    for (auto _ : state)
        benchmark::DoNotOptimize(pServer->Call("GetExtent", {1u}));
}
BENCHMARK(BM_GetExtent)->Unit(benchmark::kMicrosecond);

void BM_GetPicture(benchmark::State& state) {
    Server* pServer = TheServer();
    for (auto _ : state)
        benchmark::DoNotOptimize(pServer->Call("GetPicture"));
}
BENCHMARK(BM_GetPicture)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete TheServer();
    benchmark::Shutdown();
    return 0;
}
