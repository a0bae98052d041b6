#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <sys/types.h>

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
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
