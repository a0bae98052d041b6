/*
 * Puts the bookmark store through damage and checks what is left on disk. A forked child saving
 * one generation after another is killed at random moments. A separate tool process is run under
 * fiu-run with one system call made to fail. A child in its own mount namespace saves into a
 * folder made read-only, and a save goes to a folder that does not exist. Each test names lists by
 * a generation number (GenerationList makes one, StoredGeneration gives the one a store holds) and
 * judges the store by it. Every case starts from a fresh temporary folder, and the parent checks
 * the store only after the child or tool has ended.
 */
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/common_routines.h"
#include "core/failure.h"
#include "core/store_file.h"
#include "tests/faults/store_lists.h"

namespace {

// The file's bytes; "" when it is missing or cannot be read.
std::string Bytes(const std::string& path)
{
    try {
        // value_or turns the empty optional of a missing file into an empty string, so callers see
        // one value for both missing and unreadable.
        return ReadFileIfExists(path).value_or(std::string());
    } catch (const Failure&) {
        return {};
    }
}

} // namespace

// The bookmark store under faults: a process killed in the middle of saving, writes, flushes and renames that
// fail, a data folder that cannot be written. Every surviving store must be whole and hold one list.
class TestStoreFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs 200 rounds. In each, a forked child saves upward from the stored generation until
    // SIGKILL lands after 0.5 to 40 ms. The parent then checks that the store holds either the
    // last save the child reported or the one after it.
    void killedWhileSaving()
    {
        QTemporaryDir dir;
        const std::string store = dir.filePath(QStringLiteral("bookmarks.grd")).toStdString();
        // Seeding generation 0 means the store exists and is whole even when the first child is
        // killed before finishing any save.
        SaveBookmarks(GenerationList(0), store);
        int generation = 0;
        int kills = 0;
        int storesChecked = 0;
        int savesDone = 0;
        // A fixed seed gives the same sequence of kill delays on every run.
        QRandomGenerator random(20261212);
        for (int round = 0; round < 200; ++round) {
            // report carries each completed generation from child to parent as a raw int;
            // report[0] is the read end, report[1] the write end.
            int report[2];
            QVERIFY(::pipe(report) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The child saves new generations until it is killed, telling each one that completed.
                ::close(report[0]);
                // Starting one past the stored generation makes every save change the store; with
                // generation 5 the child saves 6, 7, 8 and so on.
                for (int next = generation + 1;; ++next) {
                    // _exit leaves without running the destructors of the parent's copied state; a
                    // child that exits by itself fails the WIFSIGNALED check in the parent.
                    try {
                        SaveBookmarks(GenerationList(next), store);
                    } catch (...) {
                        ::_exit(3);
                    }
                    // The report is written only after SaveBookmarks has returned, so any value
                    // the parent reads names a save that finished.
                    if (::write(report[1], &next, sizeof next) != sizeof next) {
                        ::_exit(4);
                    }
                }
            }
            ::close(report[1]);
            ::usleep(static_cast<useconds_t>(random.bounded(500, 40000)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            QVERIFY2(WIFSIGNALED(status), "the saving child stopped by itself");
            ++kills;
            // completed starts at the round's starting generation in case the child was killed
            // before reporting anything.
            int completed = generation;
            int value = 0;
            // The loop stops when read returns 0 after the dead child's write end is gone, leaving
            // completed at the last value sent.
            while (::read(report[0], &value, sizeof value) == sizeof value) {
                completed = value;
                ++savesDone;
            }
            ::close(report[0]);

            // completed + 1 is allowed because the kill may land after the store was replaced but
            // before the report was written. With completed 12, the store may hold 12 or 13; 11
            // would mean a finished save was lost.
            const std::string bytes = Bytes(store);
            const int stored = StoredGeneration(store, bytes);
            ++storesChecked;
            // The last completed list, or the one being saved when the kill came.
            QVERIFY2(stored == completed || stored == completed + 1,
                     qPrintable(QStringLiteral("round %1: store holds %2, last completed %3")
                                    .arg(round)
                                    .arg(stored)
                                    .arg(completed)));
            // The next child starts from what the store really holds, which may be one past the
            // last report.
            generation = stored;
        }
        // Nothing is left behind but the store (a killed save may leave its temporary file).
        const QStringList damaged = QDir(dir.path()).entryList({QStringLiteral("*.damaged*")});
        // Only names matching *.damaged* fail this check; a leftover temporary file passes.
        QVERIFY2(damaged.isEmpty(), qPrintable(damaged.join(QLatin1Char(' '))));
        // These counts are printed for reading, not checked.
        qInfo("saves interrupted: %d, stores checked: %d, saves completed between kills: %d", kills, storesChecked,
              savesDone);
    }

    // Each row names one failure point and whether the save must still succeed while that point is
    // enabled.
    void failingCallsUnderFiu_data()
    {
        QTest::addColumn<QString>("failurePoint");
        QTest::addColumn<bool>("saves"); // short writes are finished by writing the rest: the save goes through
        QTest::newRow("write") << QStringLiteral("posix/io/rw/write") << false;
        QTest::newRow("short writes") << QStringLiteral("posix/io/rw/write/reduce") << true;
        QTest::newRow("fsync") << QStringLiteral("posix/io/sync/fsync") << false;
        QTest::newRow("rename") << QStringLiteral("posix/io/dir/rename") << false;
    }

    // The tool is asked to save generation 2 over a store of generation 1 while the point is
    // enabled. A failing call must end in exit code 1 with a message on standard error, the old
    // bytes and no extra files.
    void failingCallsUnderFiu()
    {
        QFETCH(QString, failurePoint);
        QFETCH(bool, saves);
#ifdef VIVODE_SANITIZED
        QSKIP("fiu-run preloads a library, which does not mix with the AddressSanitizer runtime");
#endif
        // fiu-run is looked up on PATH; without it the test is skipped, not failed.
        const QString fiuRun = QStandardPaths::findExecutable(QStringLiteral("fiu-run"));
        if (fiuRun.isEmpty()) {
            QSKIP("fiu-run (Debian's fiu-utils) is not installed");
        }
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("bookmarks.grd"));
        SaveBookmarks(GenerationList(1), store.toStdString());
        const std::string before = Bytes(store.toStdString());

        QProcess tool;
        // fiu-run's options enable the named point in the tool it starts; the tool gets the store
        // path and the generation 2 to save.
        tool.start(fiuRun,
                   {QStringLiteral("-x"), QStringLiteral("-c"), QStringLiteral("enable name=%1").arg(failurePoint),
                    QStringLiteral(BOOKMARK_STORE_TOOL), store, QStringLiteral("2")});
        // waitForFinished gives false after 30 seconds, failing the test instead of hanging it.
        QVERIFY(tool.waitForFinished(30000));
        const QString said = QString::fromUtf8(tool.readAllStandardError()).trimmed();
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        // Exactly one file may remain, so a failed save must not leave its temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("bookmarks.grd")});
        if (saves) {
            QVERIFY2(tool.exitCode() == 0, qPrintable(said));
            QCOMPARE(StoredGeneration(store.toStdString(), Bytes(store.toStdString())), 2);
            return;
        }
        QVERIFY2(tool.exitCode() == 1, qPrintable(QStringLiteral("exit %1: %2").arg(tool.exitCode()).arg(said)));
        QVERIFY(!said.isEmpty());
        // The failed save must leave the store byte for byte as generation 1 was written.
        QCOMPARE(Bytes(store.toStdString()), before);

        // Without the fault the same save goes through.
        QProcess plain;
        // The same save without fiu-run must succeed, showing the earlier failure came from the
        // enabled point and not from the tool or the store.
        plain.start(QStringLiteral(BOOKMARK_STORE_TOOL), {store, QStringLiteral("2")});
        QVERIFY(plain.waitForFinished(30000));
        QCOMPARE(plain.exitCode(), 0);
        QCOMPARE(StoredGeneration(store.toStdString(), Bytes(store.toStdString())), 2);
    }

    void readOnlyDataFolder()
    {
        QTemporaryDir dir;
        const std::string store = dir.filePath(QStringLiteral("bookmarks.grd")).toStdString();
        SaveBookmarks(GenerationList(1), store);
        const std::string before = Bytes(store);

        // Root writes through permissions, so the folder is made read-only by a bind mount in a mount
        // namespace of a child process of our own.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const std::string folder = dir.path().toStdString();
            // Making / recursively private keeps the mounts below from spreading to the parent's
            // namespace. The bind mount is then remounted read-only, since MS_RDONLY is not
            // applied on the first bind call. Any step failing exits 77, which the parent turns
            // into a skip.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                ::_exit(77);
            }
            // Exit 0 means SaveBookmarks threw Failure; exit 1 means it returned as if the save
            // worked.
            try {
                SaveBookmarks(GenerationList(2), store);
            } catch (const Failure&) {
                ::_exit(0); // refused, as it must be
            }
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child ends only through _exit, so a child killed by a signal fails here.
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) {
            QSKIP("this machine does not let the test make a read-only mount (needs root and mount namespaces)");
        }
        QCOMPARE(WEXITSTATUS(status), 0);
        // The parent reads the store outside the child's namespace, seeing the real folder's
        // bytes.
        QCOMPARE(Bytes(store), before);
    }

    void missingDataFolder()
    {
        QTemporaryDir dir;
        const std::string store = dir.filePath(QStringLiteral("gone/bookmarks.grd")).toStdString();
        QVERIFY_THROWS_EXCEPTION(Failure, SaveBookmarks(GenerationList(1), store));
        // The list starts from GenerationList(1, 3) rather than empty, so an empty result shows
        // that LoadBookmarks replaced what it was given.
        BookmarkList list = GenerationList(1, 3);
        LoadBookmarks(list, store);
        QVERIFY(list.empty());
    }
};

// QTEST_GUILESS_MAIN gives a main with a QCoreApplication, enough for QProcess and QTemporaryDir
// without a display.
QTEST_GUILESS_MAIN(TestStoreFaults)
#include "test_store_faults.moc"
