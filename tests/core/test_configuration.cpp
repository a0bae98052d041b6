/*
 * Checks how Configuration derives file paths and addresses, both from explicit folders and from
 * the running program as FakePlatform presents it, and the start-up helpers around it. These
 * helpers choose the writable folder, prepare the user's folder with a link to the installed book
 * page, remove saves left by ended processes, tell which process a save belongs to, split the
 * program's own arguments from Qt's and the web engine's, and build the version text. Each test
 * makes its FakePlatform before any default-built Configuration, whose folders then come from it;
 * UseUserDataFolder switches to the case where written files go to a user folder.
 */
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "core/command_line.h"
#include "core/configuration.h"
#include "core/leftover_saves.h"
#include "core/version_text.h"
#include "core/writable_folder.h"
#include "tests/support/fake_platform.h"

class TestConfiguration : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paths_data()
    {
        QTest::addColumn<QString>("appPath");
        QTest::newRow("plain") << QStringLiteral("/opt/vivode");
        // Blanks and non-ASCII letters in the folder must pass into every path unchanged.
        QTest::newRow("spaces and non-ASCII") << QStringLiteral("/home/zoë/My Books/Vivode Rärü");
    }

    void paths()
    {
        QFETCH(QString, appPath);
        const std::string app = appPath.toStdString();
        const Configuration config(app, 1, 0);
        // The data folder is the app folder plus /data/ with its trailing slash, so file names are
        // joined straight onto it.
        const std::string data = app + "/data/";
        QCOMPARE(config.Bookmarks(), data + "bookmarks.grd");
        QCOMPARE(config.ParamString(), std::string("?section="));
        QCOMPARE(config.VivodeFileName(), std::string("VivodeRaruvazudu.htm"));
        QCOMPARE(config.URLPure(), data + "VivodeRaruvazudu.htm");
        // URLParam ends in ?section=, and the caller appends the section number.
        QCOMPARE(config.URLParam() + "0", data + "VivodeRaruvazudu.htm?section=0");
        QCOMPARE(config.URLSearch(), data + "Search.htm");
        QCOMPARE(config.URLSearchTemplate(), data + "Search.tpl");
    }

    void feedbackVersion_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("ending");
        QTest::newRow("1.0") << 1 << 0 << QStringLiteral("?version=1.0");
        // A minor version of 10 is written as 10, so 1.10 and 1.1 stay distinct.
        QTest::newRow("minor 10") << 1 << 10 << QStringLiteral("?version=1.10");
        QTest::newRow("2.3") << 2 << 3 << QStringLiteral("?version=2.3");
    }

    void feedbackVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, ending);
        // Only the version query depends on the numbers; the rest of the feedback address is
        // fixed.
        const std::string feedback = Configuration("/x", major, minor).URLFeedback();
        QCOMPARE(feedback, "http://feedback.vivode.example/VivodeRaruvazudu/Feedback.aspx" + ending.toStdString());
    }

    void fromRunningProgram()
    {
        FakePlatform platform;
        // Two default-built Configurations must agree, so reading the running program's settings
        // gives the same answer each time.
        const Configuration first;
        const Configuration second;
        QCOMPARE(first.URLPure(), platform.dataFolder() + "VivodeRaruvazudu.htm");
        QCOMPARE(first.URLFeedback(), second.URLFeedback());
        QCOMPARE(first.Bookmarks(), second.Bookmarks());
        // Under FakePlatform the running program reports version 1.0.
        QVERIFY(QString::fromStdString(first.URLFeedback()).endsWith(QStringLiteral("?version=1.0")));
    }

    // Which folder takes the files the program writes.
    void writableFolder_data()
    {
        QTest::addColumn<QString>("appPath");
        QTest::addColumn<bool>("dataWritable");
        QTest::addColumn<QString>("userPath");
        QTest::addColumn<QString>("expected");
        const QString user = QStringLiteral("/home/zoë/.local/share/Vivode/The Vivode Raruvazudu");
        const QString userFolder = user + QLatin1Char('/');
        // The rows fix the rule: the data folder beside the program is used when it is writable,
        // except under /usr (exactly /usr, not a name that merely starts with it), where the user
        // folder wins even when writable; with no user folder, the data folder is kept even if it
        // is read-only.
        QTest::newRow("build folder") << QStringLiteral("/home/zoë/src/build") << true << user
                                      << QStringLiteral("/home/zoë/src/build/data/");
        QTest::newRow("per-user install") << QStringLiteral("/home/zoë/.local/opt/vivode") << true << user
                                          << QStringLiteral("/home/zoë/.local/opt/vivode/data/");
        QTest::newRow("read-only data folder") << QStringLiteral("/opt/vivode") << false << user << userFolder;
        QTest::newRow("system install, writable (root)")
            << QStringLiteral("/usr/lib/vivode-reader") << true << user << userFolder;
        QTest::newRow("under /usr/local")
            << QStringLiteral("/usr/local/lib/vivode-reader") << true << user << userFolder;
        QTest::newRow("/usrx is not /usr")
            << QStringLiteral("/usrx/vivode") << true << user << QStringLiteral("/usrx/vivode/data/");
        QTest::newRow("no home") << QStringLiteral("/usr/lib/vivode-reader") << false << QString()
                                 << QStringLiteral("/usr/lib/vivode-reader/data/");
    }

    void writableFolder()
    {
        QFETCH(QString, appPath);
        QFETCH(bool, dataWritable);
        QFETCH(QString, userPath);
        QFETCH(QString, expected);
        QCOMPARE(WritableFolder(appPath.toStdString(), userPath.toStdString(), dataWritable), expected.toStdString());
    }

    // The results page and the store move to the user's folder; the book page and the template stay installed.
    void systemInstallPaths()
    {
        // The user folder is given with its trailing /, and file names are joined straight onto
        // it.
        const Configuration config("/usr/lib/vivode-reader", "/home/ann/.local/share/V/R/", 1, 0);
        QCOMPARE(config.Bookmarks(), std::string("/home/ann/.local/share/V/R/bookmarks.grd"));
        QCOMPARE(config.URLSearch(), std::string("/home/ann/.local/share/V/R/Search.htm"));
        QCOMPARE(config.URLPure(), std::string("/usr/lib/vivode-reader/data/VivodeRaruvazudu.htm"));
        QCOMPARE(config.URLParam(), std::string("/usr/lib/vivode-reader/data/VivodeRaruvazudu.htm?section="));
        QCOMPARE(config.URLSearchTemplate(), std::string("/usr/lib/vivode-reader/data/Search.tpl"));

        FakePlatform platform;
        platform.UseUserDataFolder();
        const Configuration running;
        QCOMPARE(running.Bookmarks(), platform.userFolder() + "bookmarks.grd");
        QCOMPARE(running.URLSearch(), platform.userFolder() + "Search.htm");
        QCOMPARE(running.URLPure(), platform.dataFolder() + "VivodeRaruvazudu.htm");
    }

    // The user's folder is made with a link to the installed book page, for the results page's links.
    void prepareUserFolder_data()
    {
        QTest::addColumn<QString>("before"); // what lies at the link's place: nothing, a stale link, a file
        QTest::newRow("first start") << QString();
        QTest::newRow("stale link") << QStringLiteral("stale link");
        QTest::newRow("link in place") << QStringLiteral("link");
        QTest::newRow("user's own file") << QStringLiteral("file");
    }

    void prepareUserFolder()
    {
        namespace fs = std::filesystem;
        QFETCH(QString, before);
        FakePlatform platform;
        platform.UseUserDataFolder();
        const Configuration config;
        const fs::path link = platform.userFolder() + "VivodeRaruvazudu.htm";
        // Only the prepared cases need the folder beforehand; on first start PrepareWritableFolder
        // must create it.
        if (!before.isEmpty()) {
            fs::create_directories(platform.userFolder());
        }
        if (before == QStringLiteral("stale link")) {
            // A dangling link must be replaced by one to the installed book page.
            fs::create_symlink("/nowhere/VivodeRaruvazudu.htm", link);
        } else if (before == QStringLiteral("link")) {
            fs::create_symlink(config.URLPure(), link);
        } else if (before == QStringLiteral("file")) {
            // A regular file at the link's place must be left as it is.
            WriteBytes(link.string(), "mine");
        }

        // An empty string means success; a non-empty one reports the failure, as
        // unwritableUserFolderIsReported checks.
        QCOMPARE(PrepareWritableFolder(config), std::string());
        QVERIFY(fs::is_directory(platform.userFolder()));
        if (before == QStringLiteral("file")) {
            QCOMPARE(ReadBytes(link.string()), std::string("mine"));
        } else {
            // Both a dangling link and a correct one end up pointing at URLPure, and reading
            // through the link gives the shipped book page.
            QCOMPARE(fs::read_symlink(link).string(), config.URLPure());
            QCOMPARE(ReadBytes(link.string()), ShippedDataFile("VivodeRaruvazudu.htm"));
        }
    }

    // Beside the program nothing changes: no link, no new file in the data folder.
    void prepareBesideProgram()
    {
        FakePlatform platform;
        QCOMPARE(PrepareWritableFolder(Configuration()), std::string());
        QVERIFY(std::filesystem::is_regular_file(platform.dataFolder() + "VivodeRaruvazudu.htm"));
        QCOMPARE(ReadBytes(platform.dataFolder() + "VivodeRaruvazudu.htm"), ShippedDataFile("VivodeRaruvazudu.htm"));
        // Without UseUserDataFolder the writable folder is the data folder, so the user folder is
        // not created.
        QVERIFY(!std::filesystem::exists(platform.userFolder()));
    }

    void unwritableUserFolderIsReported()
    {
        QTemporaryDir dir;
        // A regular file where a folder must go makes creating the user folder fail.
        const std::string blocker = dir.path().toStdString() + "/file";
        WriteBytes(blocker, "x");
        const Configuration config("/usr/lib/vivode-reader", blocker + "/inside/", 1, 0);
        QVERIFY(!PrepareWritableFolder(config).empty());
    }

    // Saves that a killed copy left halfway are removed at start: only ours (the stores' names, a process id) and
    // only those whose process no longer runs.
    void leftOverSavesOfEndedProcessesAreRemoved()
    {
        FakePlatform platform;
        const Configuration config;
        // A child that exits at once and is then reaped gives an id known to have ended; the
        // test's own id serves as one that is running.
        const pid_t ended = ::fork();
        if (ended == 0) {
            ::_exit(0);
        }
        QVERIFY(ended > 0);
        QCOMPARE(::waitpid(ended, nullptr, 0), ended);
        const std::string dead = std::to_string(ended);
        const std::string running = std::to_string(::getpid());
        const std::string folder = platform.dataFolder();
        // The first three names belong to the ended process under store and results-page names;
        // the rest must survive: a running process's save, another file's save, and names whose id
        // has trailing text or is a different number.
        const std::vector<std::string> names = {"bookmarks.grd.saving-" + dead,
                                                "bookmarks.passages.saving-" + dead,
                                                "Search.htm.saving-" + dead,
                                                "bookmarks.grd.saving-" + running,
                                                "notes.txt.saving-" + dead,
                                                "bookmarks.grd.saving-" + dead + "x",
                                                "bookmarks.grd.saving-1" + dead + "9999999999"};
        for (const std::string& name : names) {
            WriteBytes(folder + name, "part of a save");
        }
        // The expected list is in byte order of the names ('S' sorts before 'b'), not in the order
        // the files were written.
        QCOMPARE(RemoveLeftOverSaves(config),
                 std::vector<std::string>({"Search.htm.saving-" + dead, "bookmarks.grd.saving-" + dead,
                                           "bookmarks.passages.saving-" + dead}));
        // Names from index 3 on are those that must remain.
        for (std::size_t i = 3; i < names.size(); ++i) {
            QVERIFY2(std::filesystem::exists(folder + names[i]), names[i].c_str());
        }
        // The shipped book page in the same folder is untouched.
        QVERIFY(std::filesystem::exists(folder + "VivodeRaruvazudu.htm"));
    }

    void savingProcessOfName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("processId"); // 0: not a save of ours
        QTest::newRow("the store's") << QStringLiteral("bookmarks.grd.saving-1234") << 1234;
        QTest::newRow("the results page's") << QStringLiteral("Search.htm.saving-7") << 7;
        QTest::newRow("another file's") << QStringLiteral("Search.tpl.saving-7") << 0;
        QTest::newRow("no number") << QStringLiteral("bookmarks.grd.saving-") << 0;
        // Only a positive decimal number ending the name counts; a sign, zero, a missing number or
        // trailing text mean the save is not ours.
        QTest::newRow("a sign") << QStringLiteral("bookmarks.grd.saving--5") << 0;
        QTest::newRow("zero") << QStringLiteral("bookmarks.grd.saving-0") << 0;
        QTest::newRow("more after the number") << QStringLiteral("bookmarks.grd.saving-12.bak") << 0;
        QTest::newRow("the store itself") << QStringLiteral("bookmarks.grd") << 0;
    }

    void savingProcessOfName()
    {
        QFETCH(QString, name);
        QFETCH(int, processId);
        // The known names are passed in, so a save of Search.tpl is not ours even with a valid id.
        const std::optional<int> found = SavingProcessOf(name.toStdString(), {"bookmarks.grd", "Search.htm"});
        QCOMPARE(found.value_or(0), processId);
    }

    // The program's own arguments are what is left after Qt's options and the web engine's switches.
    void ownArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("own");
        using L = QStringList;
        QTest::newRow("none") << L{} << L{};
        QTest::newRow("ours") << L{QStringLiteral("--help"), QStringLiteral("-v")}
                              << L{QStringLiteral("--help"), QStringLiteral("-v")};
        // Qt options that take a value (-platform, -display) also consume the next argument, and
        // both single-dash and --name=value forms are recognised.
        QTest::newRow("Qt options and values")
            << L{QStringLiteral("-platform"), QStringLiteral("xcb"),      QStringLiteral("--style=Fusion"),
                 QStringLiteral("-reverse"),  QStringLiteral("-display"), QStringLiteral(":1"),
                 QStringLiteral("x")}
            << L{QStringLiteral("x")};
        QTest::newRow("engine switches") << L{QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                                              QStringLiteral("--single-process"), QStringLiteral("--bogus")}
                                         << L{QStringLiteral("--bogus")};
        // A debugging port is never passed on: it stays among the program's own, to be refused.
        QTest::newRow("debugging switches, anywhere")
            << L{QStringLiteral("--no-sandbox"),
                 QStringLiteral("--remote-debugging-port=9222"),
                 QStringLiteral("-remote-debugging-address=0.0.0.0"),
                 QStringLiteral("--webEngineArgs"),
                 QStringLiteral("--remote-debugging-pipe"),
                 QStringLiteral("--disable-gpu")}
            << L{QStringLiteral("--remote-debugging-port=9222"), QStringLiteral("--remote-debugging-address=0.0.0.0"),
                 QStringLiteral("--remote-debugging-pipe")};
        // Everything after --webEngineArgs is dropped, except debugging switches, which the
        // previous row shows stay in the program's list in their two-dash form even when given
        // with one dash.
        QTest::newRow("after --webEngineArgs") << L{QStringLiteral("--version"), QStringLiteral("--webEngineArgs"),
                                                    QStringLiteral("--anything"), QStringLiteral("file")}
                                               << L{QStringLiteral("--version")};
        // Switch names are matched whole, so a bare prefix or a similar name stays among the
        // program's own.
        QTest::newRow("a bare prefix is no switch")
            << L{QStringLiteral("--disable-"), QStringLiteral("--sandbox"), QStringLiteral("file.htm")}
            << L{QStringLiteral("--disable-"), QStringLiteral("--sandbox"), QStringLiteral("file.htm")};
    }

    void ownArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, own);
        std::vector<std::string> given;
        for (const QString& argument : arguments) {
            given.push_back(argument.toStdString());
        }
        std::vector<std::string> expected;
        for (const QString& argument : own) {
            expected.push_back(argument.toStdString());
        }
        QCOMPARE(OwnArguments(given), expected);
    }

    void versionText()
    {
        // The version text is major.minor.build followed by " (Beta)".
        QCOMPARE(VersionText(1, 0, 8), std::string("1.0.8 (Beta)"));
        QCOMPARE(VersionText(2, 10, 108), std::string("2.10.108 (Beta)"));
        FakePlatform platform;
        // Under FakePlatform the running program's version is 1.0.8.
        QCOMPARE(ProgramVersionText(), std::string("1.0.8 (Beta)"));
    }
};

QTEST_GUILESS_MAIN(TestConfiguration)
#include "test_configuration.moc"
