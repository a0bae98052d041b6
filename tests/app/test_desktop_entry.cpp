#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/fake_platform.h"

namespace {

const QString kReaderTitle = QStringLiteral("The Vivode Raruvazudu, Vodiduva (Revised by Doduvi)");

// The class part of the WM_CLASS of the window with that title, as a dock reads it; "" while there is none.
QString WindowClass(const QString& title)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-name"), title, QStringLiteral("WM_CLASS")});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        return {};
    }
    // WM_CLASS(STRING) = "VivodeReader", "The Vivode Raruvazudu"
    static const QRegularExpression pair(QStringLiteral("= \"[^\"]*\", \"([^\"]*)\""));
    return pair.match(QString::fromUtf8(xprop.readAllStandardOutput())).captured(1);
}

// The StartupWMClass line of a menu entry's text.
QString StartupWMClass(const QString& entryText)
{
    static const QRegularExpression line(QStringLiteral("^StartupWMClass=(.*)$"), QRegularExpression::MultilineOption);
    return line.match(entryText).captured(1).trimmed();
}

QString SourceText(const char* path)
{
    QFile file(QStringLiteral(VIVODE_SOURCE_DIR "/") + QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A dock ties the running reader to its menu entry by the window's class: both menu entries (the package's,
// and the one a per-user install writes) name the class the real window has.
class TestDesktopEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuEntriesNameTheWindowsClass()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("VivodeReader"));
        QVERIFY(QFile::copy(QStringLiteral(VIVODE_READER_EXE), program));
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        for (const char* name : {"VivodeRaruvazudu.htm", "Search.tpl"}) {
            WriteBytes(dir.filePath(QStringLiteral("data/")).toStdString() + name, ShippedDataFile(name));
        }
        QProcess reader;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        reader.setProcessEnvironment(environment);
        reader.setProcessChannelMode(QProcess::ForwardedChannels);
        reader.start(program, {});
        QVERIFY(reader.waitForStarted(10000));

        QString windowClass;
        QTRY_VERIFY_WITH_TIMEOUT(!(windowClass = WindowClass(kReaderTitle)).isEmpty(), 60000);
        reader.kill();
        reader.waitForFinished(10000);

        QCOMPARE(windowClass, QStringLiteral("The Vivode Raruvazudu"));
        QCOMPARE(StartupWMClass(SourceText("packaging/vivode-reader.desktop")), windowClass);
        QCOMPARE(StartupWMClass(SourceText("cmake/WriteDesktopFile.cmake")), windowClass);
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "test_desktop_entry.moc"
