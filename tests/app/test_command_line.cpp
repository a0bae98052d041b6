#include <QProcess>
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
        const QString usage = QStringLiteral("Usage: VivodeReader [options]\n");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
        QTest::newRow("-h with Qt's option")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-h")} << 0 << usage
            << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QStringLiteral("VivodeReader %1.%2.%3\n")
                                          .arg(VIVODE_VERSION_MAJOR)
                                          .arg(VIVODE_VERSION_MINOR)
                                          .arg(VIVODE_VERSION_PATCH)
                                   << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--no-sandbox"), QStringLiteral("--bogus")} << 2
                                        << QString() << QStringLiteral("VivodeReader: Unknown option 'bogus'.");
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VIVODE_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        if (exitCode == 0) {
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        } else {
            QVERIFY(stdOut.isEmpty());
            const QStringList lines = stdErr.split(QLatin1Char('\n'));
            QCOMPARE(lines.value(0), firstErrorLine);
            QCOMPARE(lines.value(1), QStringLiteral("Usage: VivodeReader [options]"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
