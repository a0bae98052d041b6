#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "tests/support/fake_platform.h"

namespace {

const QString kReaderTitle = QStringLiteral("The Vivode Raruvazudu, Vodiduva (Revised by Doduvi)");

// A store of one bookmark, as the program writes it.
const std::string kOneBookmark =
    "2,4\r\n1\r\n\"6/12/2026 8:5\",\"3. The Well at Tamrisk\",\"my note\",\"7;1250\",\"\"\r\n"
    "2\r\n\"\",\"\",\"\",\"\",\"\"\r\n";

// The top-level windows of the display, top first, as "id name" lines of xwininfo.
QStringList TopLevelWindows()
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!xwininfo.waitForFinished(10000)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(xwininfo.readAllStandardOutput()).split(QLatin1Char('\n'));
    static const QRegularExpression window(QStringLiteral("^\\s+(0x[0-9a-f]+) \"(.*)\":"));
    QStringList windows;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch match = window.match(line); match.hasMatch()) {
            windows << match.captured(1) + QLatin1Char(' ') + match.captured(2);
        }
    }
    return windows;
}

// Positions of the windows with this name in the stacking order (the top one first) among those that are shown.
QList<int> StackPositions(const QString& name)
{
    QList<int> positions;
    const QStringList windows = TopLevelWindows();
    int position = 0;
    for (const QString& window : windows) {
        const QString id = window.section(QLatin1Char(' '), 0, 0);
        QProcess state;
        state.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        if (!state.waitForFinished(10000) ||
            !QString::fromUtf8(state.readAllStandardOutput()).contains(QStringLiteral("IsViewable"))) {
            continue;
        }
        if (window.section(QLatin1Char(' '), 1) == name) {
            positions << position;
        }
        ++position;
    }
    return positions;
}

// Whether the shown window named upper lies above the one named lower.
bool IsAbove(const QString& upper, const QString& lower)
{
    const QList<int> upperAt = StackPositions(upper);
    const QList<int> lowerAt = StackPositions(lower);
    return upperAt.size() == 1 && lowerAt.size() == 1 && upperAt.front() < lowerAt.front();
}

// Another user's process that answers "shown" on each local socket path given, as a copy of ours would:
// started as root, it binds as the user nobody. Stopped with the object.
class ForeignAnswerer {
public:
    explicit ForeignAnswerer(const QStringList& paths)
    {
        static const char* const script = R"(
import os, socket, sys, threading
os.setgid(65534)
os.setuid(65534)
def serve(path):
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(5)
    return server
servers = [serve(path) for path in sys.argv[1:]]
print("ready", flush=True)
def answer(server):
    while True:
        peer, _ = server.accept()
        peer.recv(100)
        peer.sendall(b"shown\n")
        peer.close()
for server in servers[1:]:
    threading.Thread(target=answer, args=(server,), daemon=True).start()
answer(servers[0])
)";
        process_.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + paths);
    }
    ~ForeignAnswerer()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
    ForeignAnswerer(const ForeignAnswerer&) = delete;
    ForeignAnswerer& operator=(const ForeignAnswerer&) = delete;

    bool ready() { return process_.waitForReadyRead(10000) && process_.readAllStandardOutput().startsWith("ready"); }

private:
    QProcess process_;
};

// The one-copy socket's name for a data folder, as the program makes it.
QString SocketName(const QString& dataFolder)
{
    const QByteArray key = (QString::number(::getuid()) + QLatin1Char('\n') + dataFolder).toUtf8();
    return QStringLiteral("VivodeReader-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

constexpr uid_t kNobody = 65534;

// Whether another user can reach path: every folder above it lets others through. A build root whose own top
// is closed to others (a chroot made with mktemp -d) cannot hold another user's socket at all.
bool OthersCanReach(const QString& path)
{
    for (QString folder = QFileInfo(path).absolutePath();; folder = QFileInfo(folder).absolutePath()) {
        struct stat facts {};
        if (::stat(QFile::encodeName(folder).constData(), &facts) != 0 || (facts.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (folder == QStringLiteral("/")) {
            return true;
        }
    }
}

} // namespace

// The real program, started twice on one data folder: one reader window, and the store left alone.
class TestSingleInstance : public QObject {
    Q_OBJECT
private:
    // A copy of the program in a folder of its own (the program keeps its data beside itself).
    static QString MakeInstall(const QTemporaryDir& dir)
    {
        const QString program = dir.filePath(QStringLiteral("VivodeReader"));
        if (!QFile::copy(QStringLiteral(VIVODE_READER_EXE), program)) {
            return {};
        }
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        const std::string data = dir.filePath(QStringLiteral("data/")).toStdString();
        for (const char* name : {"VivodeRaruvazudu.htm", "Search.tpl"}) {
            WriteBytes(data + name, ShippedDataFile(name));
        }
        WriteBytes(data + "bookmarks.grd", kOneBookmark);
        return program;
    }

    static void Start(QProcess& process, const QString& program)
    {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, {});
    }

    static void Stop(QProcess& process)
    {
        process.kill();
        process.waitForFinished(10000);
    }

private Q_SLOTS:
    void secondStartBringsTheFirstToTheFront()
    {
        QTemporaryDir dir;
        const QString program = MakeInstall(dir);
        QVERIFY(!program.isEmpty());
        const std::string store = dir.filePath(QStringLiteral("data/bookmarks.grd")).toStdString();

        QProcess first;
        Start(first, program);
        QVERIFY(first.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 1, 60000);

        // A window of ours over the reader's.
        QWidget cover;
        cover.setWindowTitle(QStringLiteral("cover"));
        cover.setGeometry(0, 0, 1280, 1024);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTRY_VERIFY_WITH_TIMEOUT(IsAbove(QStringLiteral("cover"), kReaderTitle), 10000);

        QProcess second;
        QElapsedTimer took;
        took.start();
        Start(second, program);
        QVERIFY(second.waitForFinished(30000));
        qInfo("second start ended after %lld ms", static_cast<long long>(took.elapsed()));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // The running copy came to the front; there is still one reader window and it still runs.
        QTRY_VERIFY_WITH_TIMEOUT(IsAbove(kReaderTitle, QStringLiteral("cover")), 10000);
        QCOMPARE(StackPositions(kReaderTitle).size(), 1);
        QCOMPARE(first.state(), QProcess::Running);
        // The second start never touched the store.
        QCOMPARE(ReadBytes(store), kOneBookmark);
        Stop(first);
    }

    void twoStartsAtOnceMakeOneReader()
    {
        QTemporaryDir dir;
        const QString program = MakeInstall(dir);
        QVERIFY(!program.isEmpty());

        QProcess one;
        QProcess two;
        Start(one, program);
        Start(two, program);
        // One of them ends at once; the other shows the only reader window.
        QTRY_VERIFY_WITH_TIMEOUT(one.state() == QProcess::NotRunning || two.state() == QProcess::NotRunning, 60000);
        QProcess& ended = one.state() == QProcess::NotRunning ? one : two;
        QProcess& running = &ended == &one ? two : one;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 1, 60000);
        QCOMPARE(running.state(), QProcess::Running);
        Stop(running);
    }

    void aRunningCopyThatDoesNotAnswerIsTold()
    {
        QTemporaryDir dir;
        const QString program = MakeInstall(dir);
        QVERIFY(!program.isEmpty());

        QProcess first;
        Start(first, program);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 1, 60000);
        QCOMPARE(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);
        const auto resume = qScopeGuard([&] {
            ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
            Stop(first);
        });

        // The second start waits for an answer, then says why it does not start; no second reader.
        QProcess second;
        Start(second, program);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(QStringLiteral("The Vivode Raruvazudu")).size(), 1, 60000);
        QCOMPARE(StackPositions(kReaderTitle).size(), 1);
        QCOMPARE(second.state(), QProcess::Running); // the box waits for its OK
        Stop(second);
    }

    void aCopyThatDiedDoesNotBlockTheNextStart()
    {
        QTemporaryDir dir;
        const QString program = MakeInstall(dir);
        QVERIFY(!program.isEmpty());
        const QString lock = dir.filePath(QStringLiteral("data/VivodeReader.lock"));

        QProcess killed;
        Start(killed, program);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 1, 60000);
        Stop(killed);
        QVERIFY(QFile::exists(lock)); // left behind, as after a crash
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 0, 10000);

        QProcess next;
        Start(next, program);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 1, 60000);
        QCOMPARE(next.state(), QProcess::Running);
        Stop(next);
    }

    void copiesOnOtherDataFoldersRunSideBySide()
    {
        QTemporaryDir one;
        QTemporaryDir other;
        const QString first = MakeInstall(one);
        const QString second = MakeInstall(other);
        QVERIFY(!first.isEmpty() && !second.isEmpty());

        QProcess a;
        QProcess b;
        Start(a, first);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 1, 60000);
        Start(b, second);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 2, 60000);
        QCOMPARE(a.state(), QProcess::Running);
        QCOMPARE(b.state(), QProcess::Running);
        Stop(b);
        Stop(a);
    }

    // Another user of the machine takes the socket's place first: their answers are not believed, and the
    // program starts as the only copy, even when it cannot write its lock file (a folder stands in its place).
    void anotherUsersSocketIsNotBelieved_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::newRow("their folder in the temporary folder, answering") << QStringLiteral("folder");
        QTest::newRow("their process answering on a socket file of ours") << QStringLiteral("peer");
        QTest::newRow("their plain file at the socket's path") << QStringLiteral("file");
    }

    void anotherUsersSocketIsNotBelieved()
    {
        QFETCH(QString, plant);
        QTemporaryDir dir;
        if (!OthersCanReach(dir.path())) {
            QSKIP("another user cannot reach the temporary folder here");
        }
        const QString program = MakeInstall(dir);
        QVERIFY(!program.isEmpty());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/VivodeReader.lock")));
        const QString name = SocketName(QFileInfo(dir.filePath(QStringLiteral("data"))).canonicalFilePath());
        const QString temp = dir.filePath(QStringLiteral("tmp"));
        const QString run = dir.filePath(QStringLiteral("run"));
        const QString open = dir.filePath(QStringLiteral("open"));
        for (const QString& folder : {temp, run, open}) {
            QVERIFY(QDir().mkpath(folder));
        }
        QVERIFY(::chmod(QFile::encodeName(run).constData(), 0700) == 0);
        QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp);
        std::optional<ForeignAnswerer> answerer;
        if (plant == QStringLiteral("folder")) {
            // Their folder where ours would be made, and a socket where an older program put its own.
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            const QString theirs = temp + QStringLiteral("/VivodeReader-") + QString::number(::getuid());
            QVERIFY(QDir().mkpath(theirs));
            QVERIFY(::chown(QFile::encodeName(theirs).constData(), kNobody, kNobody) == 0);
            QVERIFY(::chmod(QFile::encodeName(theirs).constData(), 0777) == 0);
            QVERIFY(::chmod(QFile::encodeName(temp).constData(), 01777) == 0);
            answerer.emplace(QStringList{theirs + QLatin1Char('/') + name, temp + QLatin1Char('/') + name});
            QVERIFY(answerer->ready());
        } else if (plant == QStringLiteral("peer")) {
            // Bound where they may write, then moved into our folder and made ours: only the peer tells.
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
            answerer.emplace(QStringList{open + QLatin1Char('/') + name});
            QVERIFY(answerer->ready());
            const QByteArray socket = QFile::encodeName(run + QLatin1Char('/') + name);
            QVERIFY(::rename(QFile::encodeName(open + QLatin1Char('/') + name).constData(), socket.constData()) == 0);
            QVERIFY(::lchown(socket.constData(), ::getuid(), ::getgid()) == 0);
        } else {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
            const QString file = run + QLatin1Char('/') + name;
            WriteBytes(file.toStdString(), "not a socket");
            QVERIFY(::chown(QFile::encodeName(file).constData(), kNobody, kNobody) == 0);
        }

        QProcess started;
        started.setProcessEnvironment(environment);
        Start(started, program);
        QTRY_COMPARE_WITH_TIMEOUT(StackPositions(kReaderTitle).size(), 1, 60000);
        QCOMPARE(started.state(), QProcess::Running);
        // No box claiming another copy (boxes carry the application's title alone).
        QCOMPARE(StackPositions(QStringLiteral("The Vivode Raruvazudu")).size(), 0);
        Stop(started);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
