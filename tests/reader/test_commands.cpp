#include <QTest>
#include <algorithm>

#include "reader/commands.h"
#include "reader/key_table.h"
#include "reader/shown_page.h"

class TestCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // From the rows: a selected tree index n prints section n - 1, so index 1 gives section 0 and
    // index 6 gives section 5. With nothing selected the shown section is printed, and with
    // neither known nothing prints.
    void printAddress_data()
    {
        QTest::addColumn<QString>("location");  // "<unreadable>" when the view cannot tell
        QTest::addColumn<int>("selectedIndex"); // 0: nothing selected
        QTest::addColumn<int>("shownSection");  // -1000: not known
        QTest::addColumn<QString>("expected");  // "" when nothing prints
        const QString book = QStringLiteral("file:///opt/v/data/VivodeRaruvazudu.htm?section=3");
        QTest::newRow("book, root selected")
            << book << 1 << 3 << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=0&print=1");
        QTest::newRow("book, index 6 selected")
            << book << 6 << 3 << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=5&print=1");
        QTest::newRow("book, nothing selected: the section shown")
            << book << 0 << 3 << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=3&print=1");
        QTest::newRow("at start: section 0")
            << QStringLiteral("file:///opt/v/data/VivodeRaruvazudu.htm?section=0") << 0 << 0
            << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=0&print=1");
        QTest::newRow("book, nothing selected or known") << book << 0 << -1000 << QString();
        // A location that is not the book, here the results page and below a lowercased book name,
        // prints Search.htm with print=1, whatever is selected.
        QTest::newRow("results shown") << QStringLiteral("file:///opt/v/data/Search.htm") << 6 << -1000
                                       << QStringLiteral("/opt/v/data/Search.htm?print=1");
        QTest::newRow("book name in other case") << QStringLiteral("file:///opt/v/data/vivoderaruvazudu.htm?section=1")
                                                 << 6 << 1 << QStringLiteral("/opt/v/data/Search.htm?print=1");
        // An unreadable location is treated as the book: selected index 3 gives section 2, ahead
        // of the shown section 7.
        QTest::newRow("location unreadable") << QStringLiteral("<unreadable>") << 3 << 7
                                             << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=2&print=1");
    }

    void printAddress()
    {
        QFETCH(QString, location);
        QFETCH(int, selectedIndex);
        QFETCH(int, shownSection);
        QFETCH(QString, expected);
        const Configuration config("/opt/v", 1, 0);
        const std::optional<std::string> where =
            location == QStringLiteral("<unreadable>") ? std::nullopt : std::optional(location.toStdString());
        // PrintChoice picks what to print from location, selection and shown section, and
        // PrintAddress makes the path for it; no request compares as an empty string.
        const std::optional<PrintRequest> request =
            PrintChoice(where, selectedIndex ? std::optional(selectedIndex) : std::nullopt,
                        shownSection != -1000 ? std::optional(shownSection) : std::nullopt, config.VivodeFileName());
        QCOMPARE(QString::fromStdString(request ? PrintAddress(config, *request) : std::string()), expected);
    }

    // What the view shows, from the address of the page: the reader's own navigations and the view's.
    void shownPage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("section");   // -1000: none
        QTest::addColumn<QString>("title"); // "<none>": not in the contents
        const int book = int(PageShown::Kind::Book);
        // The section comes from the section= value alone; a bookmark= parameter or a #fragment
        // does not change it.
        QTest::newRow("a chapter") << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=5") << book << 5
                                   << QStringLiteral("1. First");
        QTest::newRow("a bookmark") << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=2&bookmark=640") << book
                                    << 2 << QStringLiteral("Prophet Zuvezo");
        QTest::newRow("a result link") << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=7#p12") << book << 7
                                       << QStringLiteral("About Vodiduva");
        QTest::newRow("the opening") << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=0") << book << 0
                                     << QStringLiteral("The Vivode Raruvazudu");
        // Sections -1 and 8 are still book pages with their number, but have no title because they
        // fall outside the contents table.
        QTest::newRow("before the first marker")
            << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=-1") << book << -1 << QStringLiteral("<none>");
        QTest::newRow("beyond the contents")
            << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=8") << book << 8 << QStringLiteral("<none>");
        QTest::newRow("no section") << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm") << book << -1000
                                    << QStringLiteral("<none>");
        // A section value with trailing characters, such as 5x, gives no section rather than 5.
        QTest::newRow("section not a number") << QStringLiteral("/opt/v/data/VivodeRaruvazudu.htm?section=5x") << book
                                              << -1000 << QStringLiteral("<none>");
        QTest::newRow("results") << QStringLiteral("/opt/v/data/Search.htm") << int(PageShown::Kind::Results) << -1000
                                 << QStringLiteral("<none>");
        QTest::newRow("results printing") << QStringLiteral("/opt/v/data/Search.htm?print=1")
                                          << int(PageShown::Kind::Results) << -1000 << QStringLiteral("<none>");
        // A file name differing from the book's only in case is not the book and shows Nothing.
        QTest::newRow("another file") << QStringLiteral("/opt/v/data/vivoderaruvazudu.htm?section=5")
                                      << int(PageShown::Kind::Nothing) << -1000 << QStringLiteral("<none>");
        QTest::newRow("nothing") << QString() << int(PageShown::Kind::Nothing) << -1000 << QStringLiteral("<none>");
    }
    void shownPage()
    {
        QFETCH(QString, address);
        QFETCH(int, kind);
        QFETCH(int, section);
        QFETCH(QString, title);
        const Configuration config("/opt/v", 1, 0);
        // Only the part after the last slash is passed on as the file name. With no slash, npos +
        // 1 wraps to 0 and the whole path is used; an empty address gives an empty name.
        const AddressParts parts = SplitAddress(address.toStdString());
        const std::string fileName = parts.path.substr(parts.path.find_last_of('/') + 1);
        const PageShown shown =
            ShownPageOf(PageOfAddress(config, fileName, parts.query, parts.fragment), BuildContentsTable({"1. First"}));
        QCOMPARE(int(shown.kind), kind);
        QCOMPARE(shown.section.value_or(-1000), section);
        QCOMPARE(QString::fromStdString(shown.title.value_or("<none>")), title);
    }

    // The node the tree follows the page with, and whether the place shown is kept as the place read.
    void followingThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("section"); // -1000: none
        QTest::addColumn<bool>("startPage");
        QTest::addColumn<int>("node"); // 0: none chosen
        QTest::addColumn<bool>("kept");
        const int book = int(AddressedPage::Kind::Book);
        QTest::newRow("a chapter") << book << 5 << false << 6 << true;
        QTest::newRow("the opening at start") << book << 0 << true << 0 << false;
        QTest::newRow("the opening chosen") << book << 0 << false << 1 << true;
        QTest::newRow("the last section") << book << 7 << false << 8 << true;
        QTest::newRow("beyond the contents") << book << 8 << false << 0 << false;
        QTest::newRow("section -1") << book << -1 << false << 0 << false;
        QTest::newRow("no section") << book << -1000 << false << 0 << false;
        QTest::newRow("results") << int(AddressedPage::Kind::Results) << -1000 << false << 0 << false;
        QTest::newRow("another page") << int(AddressedPage::Kind::Other) << -1000 << false << 0 << false;
    }
    void followingThePage()
    {
        QFETCH(int, kind);
        QFETCH(int, section);
        QFETCH(bool, startPage);
        // The page is built directly from kind and section, so these checks do not depend on
        // parsing an address.
        const AddressedPage page{
            AddressedPage::Kind(kind),
            section == -1000 ? std::nullopt : std::optional<BookPlace>(BookPlace{section, std::nullopt, std::nullopt})};
        const std::vector<ContentsNode> contents = BuildContentsTable({"1. First"});
        // QTEST compares with the row's column of that name; no node is turned into 0 to match.
        QTEST(NodeFollowingPage(page, startPage, contents).value_or(0), "node");
        const std::optional<BookPlace> read = PlaceReadOf(page, contents);
        // A place counts as kept only when PlaceReadOf finds one and WorthKeeping accepts it for
        // this start flag.
        QTEST(read && WorthKeeping(*read, startPage), "kept");
    }

    // With 20 sections, NeighbourSection steps within 0 to 19 and gives nothing past either end.
    // With no current section, forward goes to 1 and backward to nothing. ZoomNoticeText is empty
    // at 100 and otherwise reads "Zoom N %".
    void neighbourSectionsAndTheZoomNotice()
    {
        QCOMPARE(NeighbourSection(3, +1, 20), std::optional<int>(4));
        QCOMPARE(NeighbourSection(3, -1, 20), std::optional<int>(2));
        QCOMPARE(NeighbourSection(19, +1, 20), std::nullopt);
        QCOMPARE(NeighbourSection(0, -1, 20), std::nullopt);
        QCOMPARE(NeighbourSection(std::nullopt, +1, 20), std::optional<int>(1));
        QCOMPARE(NeighbourSection(std::nullopt, -1, 20), std::nullopt);
        QCOMPARE(ZoomNoticeText(100), std::string());
        QCOMPARE(ZoomNoticeText(125), std::string("Zoom 125 %"));
        QCOMPARE(ZoomNoticeText(50), std::string("Zoom 50 %"));
    }

    // The shortcut list is made from the command table: every key of every command is in it, under the
    // command's plain name, followed by the keys of the bars and side windows.
    void shortcutListComesFromTheCommandTable()
    {
        // PlainCaption drops the & before an accelerator letter and turns a doubled && into one &.
        QCOMPARE(PlainCaption("&Find in Page..."), std::string("Find in Page"));
        QCOMPARE(PlainCaption("Print Pre&view"), std::string("Print Preview"));
        QCOMPARE(PlainCaption("Salt && &Bread"), std::string("Salt & Bread"));
        const std::vector<KeyRow> list = ShortcutList();
        std::size_t keyed = 0;
        // Each menu item with shortcuts must appear as a row under "Reader window" with its plain
        // caption and its keys joined by ", " in the item's order.
        for (const MenuEntry& menu : ReaderMenus()) {
            for (const MenuItem& item : menu.items) {
                if (item.shortcuts.empty()) {
                    continue;
                }
                ++keyed;
                std::string keys;
                for (const std::string& key : item.shortcuts) {
                    keys += (keys.empty() ? "" : ", ") + key;
                }
                const KeyRow row{"Reader window", PlainCaption(item.caption), keys};
                QVERIFY2(std::find(list.begin(), list.end(), row) != list.end(), item.name.c_str());
            }
        }
        // The size check rules out any rows beyond those items and the window keys. The window
        // keys must be the list's last rows, in their own order.
        QCOMPARE(list.size(), keyed + WindowKeys().size());
        QVERIFY(std::equal(WindowKeys().begin(), WindowKeys().end(), list.end() - WindowKeys().size()));
        // Every theme menu item must map to a theme, while Print, a command outside that menu,
        // maps to none.
        for (const MenuItem& item : ThemeMenu().items) {
            QVERIFY(ThemeOfCommand(item.command).has_value());
        }
        QCOMPARE(ThemeOfCommand(Command::Print), std::nullopt);
    }

    // At start the opening is kept only when its second field is not 0: 300 is kept, 0 is not.
    void theOpeningScrolledAtStartIsKept()
    {
        QVERIFY(WorthKeeping(BookPlace{0, 300, std::nullopt}, true));
        QVERIFY(!WorthKeeping(BookPlace{0, 0, std::nullopt}, true));
    }
};

// QTEST_GUILESS_MAIN runs the private slots in declaration order under a QCoreApplication.
QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
