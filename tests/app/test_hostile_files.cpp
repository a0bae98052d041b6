/*
 * Puts a named pipe in place of each file the program opens, then drives the code that opens it:
 * the search window, the bookmark window, the settings, the single-instance lock, or the
 * preparation of the user's folder. Each row must come back at once and report the file as "Not a
 * regular file (a named pipe): " followed by its path. A Watchdog arms a 30-second alarm for each
 * row, so an open that blocks ends the test program instead of hanging it. ReaderNotice builds a
 * reader through the fixture and returns its status-bar text, for rows where the reader also
 * reports the file when it starts.
 */
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "bookmarks/ui/frm_book_marks.h"
#include "core/configuration.h"
#include "core/ui/reader_settings.h"
#include "core/ui/single_instance.h"
#include "core/writable_folder.h"
#include "reader/ui/reader_status_bar.h"
#include "search/ui/frm_search.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_reader_link.h"
#include "tests/support/reader_fixture.h"

namespace {

// Ends the test program when a step hangs: a named pipe opened to read waits for a writer for ever.
class Watchdog {
public:
    // SIGALRM's default action ends the process, so a blocked open ends the whole run after 30
    // seconds.
    Watchdog() { ::alarm(30); }
    // alarm(0) cancels the pending alarm, so the next row gets a full 30 seconds of its own.
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

bool MakePipe(const std::string& path)
{
    // mkfifo fails when the path already exists, so any shipped or earlier file is removed first.
    QFile::remove(QString::fromStdString(path));
    // Owner read and write only; any failure returns false, which callers check with QVERIFY.
    return ::mkfifo(path.c_str(), 0600) == 0;
}

QString Pipe(const std::string& path)
{
    return QStringLiteral("Not a regular file (a named pipe): ") + QString::fromStdString(path);
}

QString ReaderNotice()
{
    // A whole reader is built and dropped again; only the notice its status bar shows at start is
    // kept.
    Reader reader;
    return reader.window->StatusBar1()->MessageText();
}

} // namespace

// Named pipes in place of every file the program opens: nothing waits, and each is told, naming the file.
class TestHostileFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namedPipeIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("the book page") << QStringLiteral("book");
        QTest::newRow("the results template") << QStringLiteral("template");
        QTest::newRow("the bookmark store") << QStringLiteral("store");
        QTest::newRow("the results page") << QStringLiteral("results");
        QTest::newRow("the settings file") << QStringLiteral("settings");
        QTest::newRow("the lock file") << QStringLiteral("lock");
        QTest::newRow("the link to the book in the user's folder") << QStringLiteral("book link");
    }

    void namedPipeIsRefusedAtOnce()
    {
        QFETCH(QString, file);
        FakePlatform platform;
        const Watchdog watchdog;
        const std::string data = platform.dataFolder();
        FakeReaderLink link;
        QWidget owner;
        // A shown owner gives the search and bookmark windows a visible parent, as in the program.
        owner.resize(700, 500);
        owner.show();

        if (file == QStringLiteral("book") || file == QStringLiteral("template")) {
            const std::string path = data + (file == QStringLiteral("book") ? "VivodeRaruvazudu.htm" : "Search.tpl");
            QVERIFY(MakePipe(path));
            QPointer<frmSearch> search = new frmSearch(link, &owner);
            search->show();
            search->txtSearch()->setText(QStringLiteral("river"));
            search->cmdSearch()->click();
            // Exactly one box: the fixed heading, a CRLF, then the pipe line as its second line.
            QCOMPARE(platform.messages.shown.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(platform.messages.shown.front().text),
                     QStringLiteral("There was an error during this Search operation.\r\n") + Pipe(path));
            QVERIFY(search->isVisible());
            delete search;
            if (file == QStringLiteral("book")) {
                QVERIFY(ReaderNotice().contains(Pipe(path))); // the reader says it at its start too
            }
        } else if (file == QStringLiteral("results")) {
            // "Show previous result(s)" does not hand it to the view, and a search replaces it.
            const std::string path = data + "Search.htm";
            QVERIFY(MakePipe(path));
            QPointer<frmSearch> search = new frmSearch(link, &owner);
            // Building the search window checks the old results page at once: nothing is handed to
            // the link, and there is one notice naming the pipe.
            QVERIFY(link.results.empty());
            QCOMPARE(link.notices.size(), std::size_t{1});
            QVERIFY(QString::fromStdString(link.notices.front()).contains(Pipe(path)));
            search->show();
            search->txtSearch()->setText(QStringLiteral("river"));
            search->cmdSearch()->click();
            // A search that succeeds closes and deletes its window, which nulls the QPointer.
            QTRY_VERIFY(search.isNull());
            // The search wrote a regular results page over the pipe.
            QVERIFY(QFileInfo(QString::fromStdString(path)).isFile());
            QCOMPARE(link.results.size(), std::size_t{1});
        } else if (file == QStringLiteral("store")) {
            const std::string path = data + "bookmarks.grd";
            QVERIFY(MakePipe(path));
            QPointer<frmBookMarks> window = new frmBookMarks(link, &owner);
            window->show();
            window->activateWindow();
            // The box comes from the event loop after activation, hence the retrying comparison.
            QTRY_COMPARE(platform.messages.shown.size(), std::size_t{1});
            QVERIFY(QString::fromStdString(platform.messages.shown.front().text).contains(Pipe(path)));
            QVERIFY(window->Bookmarks().empty());
            delete window;
        } else if (file == QStringLiteral("settings")) {
            // Where the program looks for its settings file, as its names and the user's configuration folder say.
            QCoreApplication::setOrganizationName(QStringLiteral("Vivode"));
            QCoreApplication::setApplicationName(QStringLiteral("The Vivode Raruvazudu"));
            const QString config = QString::fromStdString(platform.applicationPath()) + QStringLiteral("/config");
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
            const std::string path = (config + QStringLiteral("/Vivode/The Vivode Raruvazudu.conf")).toStdString();
            QVERIFY(QDir().mkpath(config + QStringLiteral("/Vivode")));
            QVERIFY(MakePipe(path));
            // Called before any ReaderSettings is made, so the guard sees the pipe first.
            ReaderSettings::GuardSettingsFile();
            ReaderSettings().SetZoom(150); // kept for this session only, elsewhere
            QCOMPARE(ReaderSettings().Zoom(), 150);
            QVERIFY(ReaderNotice().contains(Pipe(path)));
            // Unset so the changed configuration folder does not reach later rows.
            qunsetenv("XDG_CONFIG_HOME");
        } else if (file == QStringLiteral("lock")) {
            const std::string path = data + "VivodeReader.lock";
            QVERIFY(MakePipe(path));
            SingleInstance instance(Configuration().Bookmarks());
            // The pipe at the lock's path does not stop this copy from claiming first place.
            QCOMPARE(instance.Claim(), SingleInstance::Start::First);
            QVERIFY(ReaderNotice().contains(Pipe(path)));
        } else if (file == QStringLiteral("book link")) {
            platform.UseUserDataFolder();
            const Configuration config;
            QVERIFY(QDir().mkpath(QString::fromStdString(platform.userFolder())));
            const std::string path = platform.userFolder() + "VivodeRaruvazudu.htm";
            QVERIFY(MakePipe(path));
            // An empty string means the folder was prepared without error, although a pipe stood
            // where the link goes.
            QCOMPARE(PrepareWritableFolder(config), std::string());
            // Remade: the link to the installed book page.
            QCOMPARE(QFileInfo(QString::fromStdString(path)).symLinkTarget(), QString::fromStdString(config.URLPure()));
        }
    }
};

// QTEST_MAIN, since the rows create and show widgets.
QTEST_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
