/*
 * Runs the built program as a child process and checks its exit code, standard output and standard
 * error. The answers rows each give an argument list and what should come back. answers removes
 * every display variable, so only argument parsing can produce those answers. noDisplayIsOneLine
 * instead points the program at an X display that nothing serves. It keeps HOME and the XDG
 * folders inside home_, a temporary folder that lives as long as the test object, and expects a
 * single line naming that display.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program's command line, run as a user runs it: without a display, so that --help and --version answer
// before any window is needed.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("firstErrorLine");
        // Success rows only check the start of standard output, so the usage line is enough there;
        // error rows compare the second error line with this same text without its newline.
        const QString usage = QStringLiteral("Usage: VivodeReader [options]\n");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
        // Qt's own -platform option ahead of -h must not stop the help: still exit code 0 and the
        // usage line, with no display present.
        QTest::newRow("-h with Qt's option")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-h")} << 0 << usage
            << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QStringLiteral("VivodeReader %1.%2.%3\n")
                                          .arg(VIVODE_VERSION_MAJOR)
                                          .arg(VIVODE_VERSION_MINOR)
                                          .arg(VIVODE_VERSION_PATCH)
                                   << QString();
        // --no-sandbox passes silently and only --bogus is reported, named without its dashes,
        // with exit code 2 and nothing on standard output.
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--no-sandbox"), QStringLiteral("--bogus")} << 2
                                        << QString() << QStringLiteral("VivodeReader: Unknown option 'bogus'.");
        // A debugging port would hand the user's files to every local user: refused wherever it stands.
        QTest::newRow("debugging port") << QStringList{QStringLiteral("--remote-debugging-port=9222")} << 2 << QString()
                                        << QStringLiteral("VivodeReader: Unknown option 'remote-debugging-port'.");
        // The one-dash spelling is reported under the same name as the two-dash one.
        QTest::newRow("debugging port with one dash")
            << QStringList{QStringLiteral("-remote-debugging-port=9222")} << 2 << QString()
            << QStringLiteral("VivodeReader: Unknown option 'remote-debugging-port'.");
        // Options after --webEngineArgs are still checked: --disable-gpu passes, the pipe variant
        // does not.
        QTest::newRow("debugging port after --webEngineArgs")
            << QStringList{QStringLiteral("--webEngineArgs"), QStringLiteral("--disable-gpu"),
                           QStringLiteral("--remote-debugging-pipe")}
            << 2 << QString() << QStringLiteral("VivodeReader: Unknown option 'remote-debugging-pipe'.");
        // A bare argument is an error too, not a file to open.
        QTest::newRow("a file") << QStringList{QStringLiteral("book.htm")} << 2 << QString()
                                << QStringLiteral("VivodeReader: Unexpected argument 'book.htm'.");
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, firstErrorLine);
        QProcess program;
        // Without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, a run that needed a window would
        // fail instead of opening one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VIVODE_PROGRAM), arguments);
        // A run that hangs fails after 30 seconds instead of blocking the suite.
        QVERIFY(program.waitForFinished(30000));
        // A crash or abort fails here, before the exit code is compared.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        if (exitCode == 0) {
            // qPrintable passes the whole output as the failure message, so a mismatch shows what
            // was printed.
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        } else {
            QVERIFY(stdOut.isEmpty());
            // Empty parts are kept and value() returns an empty string past the end, so missing
            // lines fail the comparisons below instead of indexing out of range.
            const QStringList lines = stdErr.split(QLatin1Char('\n'));
            QCOMPARE(lines.value(0), firstErrorLine);
            QCOMPARE(lines.value(1), QStringLiteral("Usage: VivodeReader [options]"));
        }
    }

    // A display that is not there: one clear line and exit code 1, not Qt's abort.
    void noDisplayIsOneLine()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Forcing xcb at display :1987 makes the platform plugin fail to connect, whatever the
        // machine's own display is.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":1987"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // A run that got further would write its settings and data under the temporary folder, not
        // the real home.
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VIVODE_PROGRAM), QStringList());
        QVERIFY(program.waitForFinished(30000));
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // The trailing newline would add an empty part; with it skipped, exactly one non-empty
        // line must remain.
        const QStringList lines = stdErr.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.constFirst().startsWith(QStringLiteral("no display: ")), qPrintable(stdErr));
        QVERIFY2(lines.constFirst().contains(QStringLiteral(":1987")), qPrintable(stdErr));
    }

private:
    QTemporaryDir home_;
};

// The test itself needs no display, only a core application, so it runs where the program under
// test cannot.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
