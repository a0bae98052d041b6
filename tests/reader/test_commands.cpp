#include <QTest>

#include "reader/commands.h"

class TestCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printAddress_data()
    {
        QTest::addColumn<QString>("location"); // "<unreadable>" when the view cannot tell
        QTest::addColumn<int>("selectedIndex"); // 0: nothing selected
        QTest::addColumn<QString>("expected"); // "" when nothing prints
        const QString book = QStringLiteral("file:///opt/v/data/VivodeRaruvazudu.htm?section=3");
        QTest::newRow("book, root selected") << book << 1 << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=0&print=1");
        QTest::newRow("book, index 6 selected") << book << 6 << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=5&print=1");
        QTest::newRow("book, nothing selected") << book << 0 << QString();
        QTest::newRow("results shown") << QStringLiteral("file:///opt/v/data/Search.htm") << 6
                                       << QStringLiteral("/opt/v/data/Search.htm?print=1");
        QTest::newRow("book name in other case") << QStringLiteral("file:///opt/v/data/vivoderaruvazudu.htm?section=1")
                                                 << 6 << QStringLiteral("/opt/v/data/Search.htm?print=1");
        QTest::newRow("location unreadable") << QStringLiteral("<unreadable>") << 3
                                             << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=2&print=1");
    }

    void printAddress()
    {
        QFETCH(QString, location);
        QFETCH(int, selectedIndex);
        QFETCH(QString, expected);
        const Configuration config("/opt/v", 1, 0);
        const std::optional<std::string> where =
            location == QStringLiteral("<unreadable>") ? std::nullopt : std::optional(location.toStdString());
        const auto address = PrintAddress(where, selectedIndex ? std::optional(selectedIndex) : std::nullopt, config);
        QCOMPARE(QString::fromStdString(address.value_or("")), expected);
    }

    void asksToPrint_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("asks");
        QTest::newRow("chapter") << QStringLiteral("section=5&print=1") << true;
        QTest::newRow("results") << QStringLiteral("print=1") << true;
        QTest::newRow("first of several") << QStringLiteral("print=1&section=2") << true;
        QTest::newRow("section only") << QStringLiteral("section=1") << false;
        QTest::newRow("bookmark") << QStringLiteral("section=1&bookmark=120") << false;
        QTest::newRow("other value") << QStringLiteral("section=1&print=10") << false;
        QTest::newRow("longer name") << QStringLiteral("reprint=1") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void asksToPrint()
    {
        QFETCH(QString, query);
        QFETCH(bool, asks);
        QCOMPARE(AsksToPrint(query.toStdString()), asks);
    }

    void toolbarKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("command");
        QTest::newRow("print") << QStringLiteral("print") << int(Command::Print);
        QTest::newRow("search") << QStringLiteral("search") << int(Command::Search);
        QTest::newRow("bookmark") << QStringLiteral("bookmark") << int(Command::Bookmark);
        QTest::newRow("about") << QStringLiteral("about") << int(Command::About);
        QTest::newRow("feedback") << QStringLiteral("feedback") << int(Command::Feedback);
        QTest::newRow("other case") << QStringLiteral("Print") << int(Command::None);
        QTest::newRow("trailing blank") << QStringLiteral("print ") << int(Command::None);
        QTest::newRow("exit has no button") << QStringLiteral("exit") << int(Command::None);
    }

    void toolbarKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, command);
        QCOMPARE(int(ToolbarCommand(key.toStdString())), command);
    }

    void everyButtonKeyDispatches()
    {
        for (const ToolbarButtonSpec& button : ToolbarButtons()) {
            QVERIFY(ToolbarCommand(button.key) != Command::None);
        }
        QCOMPARE(ToolbarButtons().front().caption, std::string("Print    "));
        QCOMPARE(ToolbarButtons()[3].caption, std::string("About   "));
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
