#include <QTest>

#include "core/configuration.h"
#include "core/version_text.h"
#include "tests/support/fake_platform.h"

class TestConfiguration : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paths_data()
    {
        QTest::addColumn<QString>("appPath");
        QTest::newRow("plain") << QStringLiteral("/opt/vivode");
        QTest::newRow("spaces and non-ASCII") << QStringLiteral("/home/zoë/My Books/Vivode Rärü");
    }

    void paths()
    {
        QFETCH(QString, appPath);
        const std::string app = appPath.toStdString();
        const Configuration config(app, 1, 0);
        const std::string data = app + "/data/";
        QCOMPARE(config.Bookmarks(), data + "bookmarks.grd");
        QCOMPARE(config.ParamString(), std::string("?section="));
        QCOMPARE(config.VivodeFileName(), std::string("VivodeRaruvazudu.htm"));
        QCOMPARE(config.URLPure(), data + "VivodeRaruvazudu.htm");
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
        QTest::newRow("minor 10") << 1 << 10 << QStringLiteral("?version=1.10");
        QTest::newRow("2.3") << 2 << 3 << QStringLiteral("?version=2.3");
    }

    void feedbackVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, ending);
        const std::string feedback = Configuration("/x", major, minor).URLFeedback();
        QCOMPARE(feedback, "http://feedback.vivode.example/VivodeRaruvazudu/Feedback.aspx" + ending.toStdString());
    }

    void fromRunningProgram()
    {
        FakePlatform platform;
        const Configuration first;
        const Configuration second;
        QCOMPARE(first.URLPure(), platform.dataFolder() + "VivodeRaruvazudu.htm");
        QCOMPARE(first.URLFeedback(), second.URLFeedback());
        QCOMPARE(first.Bookmarks(), second.Bookmarks());
        QVERIFY(QString::fromStdString(first.URLFeedback()).endsWith(QStringLiteral("?version=1.0")));
    }

    void versionText()
    {
        QCOMPARE(VersionText(1, 0, 8), std::string("1.0.8 (Beta)"));
        QCOMPARE(VersionText(2, 10, 108), std::string("2.10.108 (Beta)"));
        FakePlatform platform;
        QCOMPARE(ProgramVersionText(), std::string("1.0.8 (Beta)"));
    }
};

QTEST_GUILESS_MAIN(TestConfiguration)
#include "test_configuration.moc"
