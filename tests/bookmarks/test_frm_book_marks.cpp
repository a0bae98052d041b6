#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "bookmarks/ui/bookmark_table.h"
#include "bookmarks/ui/frm_book_marks.h"
#include "tests/bookmarks/bookmark_lists.h"
#include "tests/bookmarks/file_size_limit.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_reader_link.h"
#include "tests/support/window_checks.h"

Q_DECLARE_METATYPE(std::string)

namespace {

// The contents as the reader builds them, for the fake reader's titles: (index 6 is the first chapter).
const char* const kFirstChapter = "1. The First Chapter";

// An owner window with the fake reader behind it, the store in the fake data folder, and an open bookmark
// window.
struct Fixture {
    FakePlatform platform{FakePlatform::Data::Empty};
    FakeReaderLink reader;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    QPointer<frmBookMarks> window;

    explicit Fixture(const std::vector<Bookmark>& stored = {})
    {
        if (!stored.empty()) {
            SaveBookmarks(ListOf(stored), store());
        }
        owner->resize(900, 700);
        owner->show();
        open();
    }

    void open()
    {
        window = new frmBookMarks(reader, owner.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    std::string store() const { return platform.dataFolder() + "bookmarks.grd"; }
    Rows rows() const { return BookmarkRows(window->Bookmarks()); }

    // The reader shows the section of a contents node, with that node's title.
    void show(int index)
    {
        static const char* const titles[] = {"The Vivode Raruvazudu",        "Introduction", "Prophet Zuvezo",
                                             "History of the Vivodeic Text", "Chapters",     kFirstChapter};
        reader.ShowSection(index - 1, std::string(titles[index - 1]));
    }

    QPoint rowCentre(int row) const
    {
        BookmarkTable* grid = window->GridBookmarks();
        return grid->visualRect(grid->model()->index(row - 1, 1)).center();
    }

    void clickRow(int row) const
    {
        QTest::mouseClick(window->GridBookmarks()->viewport(), Qt::LeftButton, {}, rowCentre(row));
    }

    // Presses on one row, moves over the rows between with the button held, releases on the last.
    void dragRows(int from, int to) const
    {
        QWidget* viewport = window->GridBookmarks()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(from));
        const int step = to > from ? 1 : -1;
        for (int row = from + step; row != to + step; row += step) {
            const QPoint at = rowCentre(row);
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(to));
    }
};

Bookmark BookmarkWith(const std::string& comment, const std::string& location)
{
    return {"1/12/2026 10:30", "Introduction", comment, location, std::nullopt};
}

std::string Row(int number, const Bookmark& bookmark)
{
    return std::to_string(number) + "|" + bookmark.date + "|" + bookmark.title + "|" + bookmark.comment + "|" +
           bookmark.location;
}

} // namespace

class TestFrmBookMarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsDesigned()
    {
        Fixture fixture({BookmarkWith("note", "7;1250")});
        frmBookMarks* window = fixture.window;
        QCOMPARE(window->windowTitle(), QStringLiteral("Manage Bookmarks"));
        QCOMPARE(window->parentWidget(), fixture.owner.get());
        QCOMPARE(window->windowType(), Qt::Tool);
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // It opens at its designed size, which is also its least; it may grow.
        QCOMPARE(window->size(), QSize(616, 271));
        QCOMPARE(window->minimumSize(), QSize(616, 271));
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY((window->frameGeometry().center() - fixture.owner->frameGeometry().center()).manhattanLength() <= 2);

        // Every control with its caption, inside its parent, the caption not cut off.
        struct Control {
            const char* name;
            QString caption;
        };
        const Control controls[] = {
            {"Frame1", QStringLiteral(" Add Bookmark [+] ")},
            {"Label1", QStringLiteral("Comment for this bookmark:")},
            {"txtComment", QString()},
            {"cmdBookmarkAdd", QStringLiteral("Add Bookmark [+]")},
            {"Frame2", QStringLiteral("Your Bookmarks")},
            {"GridBookmarks", QString()},
            {"cmdGo2Bookmark", QStringLiteral("Go to Bookmark\u00BB\u00BB")},
            {"cmdDelBookmark", QStringLiteral("Delete Bookmark [--]")},
        };
        for (const Control& control : controls) {
            auto* widget = window->findChild<QWidget*>(QLatin1String(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(CaptionOf(widget), control.caption);
            VerifyFitsItsPlace(widget);
        }
        // The buttons of the list lie over the frame's upper band, clear of the list below them.
        QVERIFY(!window->cmdGo2Bookmark()->geometry().intersects(
            window->GridBookmarks()->geometry().translated(window->Frame2()->pos())));
        QVERIFY(window->Frame2()->geometry().contains(window->cmdDelBookmark()->geometry()));
        QCOMPARE(window->cmdGo2Bookmark()->parentWidget(), static_cast<QWidget*>(window));
        QVERIFY(window->Label1()->font().bold());
        QVERIFY(window->cmdBookmarkAdd()->isDefault());

        // Tab order, starting in the comment box.
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(window->txtComment()));
        std::vector<QString> order;
        QWidget* widget = window->txtComment();
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window)) {
                order.push_back(widget->objectName());
            }
            widget = widget->nextInFocusChain();
        } while (widget != window->txtComment());
        QCOMPARE(order, (std::vector<QString>{QStringLiteral("txtComment"), QStringLiteral("cmdBookmarkAdd"),
                                              QStringLiteral("GridBookmarks"), QStringLiteral("cmdDelBookmark"),
                                              QStringLiteral("cmdGo2Bookmark")}));

        // The grid: the header row as the header, widths from twips, the location column hidden (not in the
        // view at all, so that no blank header reaches assistive tools).
        BookmarkTable* grid = window->GridBookmarks();
        const QStringList headers = {QStringLiteral(" # "), QStringLiteral(" Dated [dd/mm/yy] "),
                                     QStringLiteral(" Title "), QStringLiteral(" Comments ")};
        const int widths[] = {26, 93, 173, 292};
        QCOMPARE(grid->model()->columnCount(), 4);
        for (int col = 0; col < 4; ++col) {
            QCOMPARE(grid->model()->headerData(col, Qt::Horizontal).toString(), headers[col]);
            QVERIFY(!grid->isColumnHidden(col));
            QCOMPARE(grid->columnWidth(col), widths[col]);
        }
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("note"));
        QCOMPARE(grid->model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));

        // Enter in the comment box is the Add button's; Esc closes the window as its close box does.
        QTest::keyClick(window->txtComment(), Qt::Key_Return);
        QCOMPARE(fixture.platform.messages.shown.size(), std::size_t(1));
        QCOMPARE(fixture.platform.messages.shown[0].text, std::string(kChooseSectionMessage));
        QTest::keyClick(window->txtComment(), Qt::Key_Escape);
        QTRY_VERIFY(!fixture.window); // closed and gone, as by the close box
    }

    void addIsRefused_data()
    {
        QTest::addColumn<int>("shown"); // what the reader shows: 0 nothing, -1 section -1, 100 the results
                                        // page, otherwise a contents node's index
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        const QString chooseSection = QString::fromUtf8(kChooseSectionMessage);
        QTest::newRow("no page yet") << 0 << QStringLiteral("note") << 1 << chooseSection;
        QTest::newRow("the opening, section 0") << 1 << QStringLiteral("note") << 1 << chooseSection;
        QTest::newRow("a section the contents lack") << -1 << QStringLiteral("note") << 1 << chooseSection;
        QTest::newRow("the results page")
            << 100 << QStringLiteral("note") << 1 << QString::fromUtf8(kResultsShownMessage);
        QTest::newRow("characters windows-1252 cannot hold")
            << 6 << QStringLiteral("snow \u2603 and \u0645, caf\u00E9 \u2603") << 1
            << QStringLiteral("Bookmark comments can hold only the letters and signs of Western European languages. "
                              "Please remove these characters from the comment: \u2603 \u0645");
        QTest::newRow("list full") << 6 << QStringLiteral("note") << kMaxBookmarks
                                   << QString::fromUtf8(kBookmarkListFullMessage);
    }
    void addIsRefused()
    {
        QFETCH(int, shown);
        QFETCH(QString, comment);
        QFETCH(int, stored);
        QFETCH(QString, message);
        Fixture fixture(std::vector<Bookmark>(static_cast<std::size_t>(stored), BookmarkWith("old", "3;4")));
        if (shown == -1) {
            fixture.reader.ShowSection(-1, std::nullopt);
        } else if (shown == 100) {
            fixture.reader.ShowResultsPage();
        } else if (shown > 0) {
            fixture.show(shown);
        }
        const std::string storeBefore = ReadBytes(fixture.store());
        const Rows rowsBefore = fixture.rows();
        fixture.window->txtComment()->setText(comment);
        QTest::mouseClick(fixture.window->cmdBookmarkAdd(), Qt::LeftButton);

        QCOMPARE(fixture.platform.messages.shown.size(), std::size_t(1));
        const ShownMessage& message_ = fixture.platform.messages.shown[0];
        QCOMPARE(QString::fromStdString(message_.text), message);
        QCOMPARE(message_.icon, MessageIcon::Critical);
        QCOMPARE(message_.title, std::string(kApplicationTitle));
        QCOMPARE(message_.buttons, MessageButtons::OK);
        QCOMPARE(fixture.rows(), rowsBefore);
        QCOMPARE(fixture.window->txtComment()->text(), comment);
        QCOMPARE(ReadBytes(fixture.store()), storeBefore);
    }

    void addAfterAdd()
    {
        Fixture fixture;
        fixture.show(6);
        const std::string title = kFirstChapter;
        fixture.reader.scrollTop = 1250;
        fixture.window->txtComment()->setText(QStringLiteral("my \"quoted\" note, with; marks \u00BB"));
        QTest::mouseClick(fixture.window->cmdBookmarkAdd(), Qt::LeftButton);
        const std::string first = "1|6/12/2026 8:5|" + title + "|my quoted note, with; marks \u00BB|5;1250";
        QCOMPARE(fixture.rows(), Rows{first});
        QVERIFY(fixture.window->txtComment()->text().isEmpty());

        // The second goes below the first, with what the reader shows now; Enter presses Add.
        fixture.show(2);
        fixture.reader.scrollTop = 0;
        QTest::keyClick(fixture.window->txtComment(), Qt::Key_Return);
        const Rows both = {first, "2|6/12/2026 8:5|Introduction||1;0"};
        QCOMPARE(fixture.rows(), both);
        QVERIFY(fixture.platform.messages.shown.empty());
        QCOMPARE(ReadBytes(fixture.store()), "3,4\r\n1\r\n\"6/12/2026 8:5\",\"" + title +
                                                 "\",\"my quoted note, with; marks \xBB\",\"5;1250\",\"\"\r\n"
                                                 "2\r\n\"6/12/2026 8:5\",\"Introduction\",\"\",\"1;0\",\"\"\r\n"
                                                 "3\r\n\"\",\"\",\"\",\"\",\"\"\r\n");

        // Closing unloads the window; the next one loads the store afresh.
        fixture.window->close();
        QTRY_VERIFY(!fixture.window);
        fixture.open();
        QCOMPARE(fixture.rows(), both);
    }

    void failedAddIsReportedAndShowsTheStore()
    {
        const Bookmark stored = BookmarkWith("kept", "3;4");
        Fixture fixture({stored});
        fixture.show(6);
        const std::string storeBefore = ReadBytes(fixture.store());
        fixture.window->txtComment()->setText(QStringLiteral("a comment long enough to need more room on the disk"));
        {
            FileSizeLimit limit(storeBefore.size() + 10); // the disk fills up during the save
            QVERIFY(limit.active());
            QTest::mouseClick(fixture.window->cmdBookmarkAdd(), Qt::LeftButton);
        }
        QCOMPARE(fixture.platform.messages.shown.size(), std::size_t(1));
        const ShownMessage& shown = fixture.platform.messages.shown[0];
        QVERIFY2(shown.text.rfind("There was an error during this Bookmark operation.\r\n", 0) == 0,
                 shown.text.c_str());
        QVERIFY2(shown.text.find("bookmarks.grd") != std::string::npos, shown.text.c_str());
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(fixture.rows(), Rows{Row(1, stored)});
        QCOMPARE(fixture.window->txtComment()->text(),
                 QStringLiteral("a comment long enough to need more room on the disk"));
        QCOMPARE(ReadBytes(fixture.store()), storeBefore);
    }

    // Add reads the offset through a wait in which events run: a second Add then is dropped, and a window
    // destroyed meanwhile is left alone.
    void addWaitingForTheOffset_data()
    {
        QTest::addColumn<bool>("destroyWindow");
        QTest::newRow("add clicked again") << false;
        QTest::newRow("window destroyed") << true;
    }
    void addWaitingForTheOffset()
    {
        QFETCH(bool, destroyWindow);
        Fixture fixture;
        fixture.show(6);
        fixture.reader.scrollTop = 300;
        int waits = 0;
        fixture.reader.duringScrollTop = [&] {
            ++waits;
            if (destroyWindow) {
                delete fixture.window.data();
            } else {
                fixture.window->cmdBookmarkAdd_Click();
            }
        };
        fixture.window->cmdBookmarkAdd_Click();
        QCOMPARE(waits, 1);
        if (destroyWindow) {
            QVERIFY(!fixture.window);
            QVERIFY(!QFile::exists(QString::fromStdString(fixture.store())));
        } else {
            QCOMPARE(fixture.rows().size(), std::size_t(1));
            QCOMPARE(fixture.rows()[0].substr(fixture.rows()[0].size() - 6), std::string("|5;300"));
        }
    }

    void goTo_data()
    {
        QTest::addColumn<std::string>("location");
        QTest::addColumn<bool>("onBlankRow");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("place"); // the place shown, as "section;offset"; "" when refused
        QTest::newRow("bookmark") << std::string("5;1250") << false << false << QStringLiteral("5;1250");
        QTest::newRow("double-click") << std::string("5;1250") << false << true << QStringLiteral("5;1250");
        QTest::newRow("no offset: the top") << std::string("7;") << false << false << QStringLiteral("7;");
        QTest::newRow("two semicolons") << std::string("7;12;3") << false << false << QStringLiteral("7;12");
        QTest::newRow("an offset that is no number: the top")
            << std::string("7;1x") << false << false << QStringLiteral("7;");
        QTest::newRow("blank row") << std::string("5;1250") << true << false << QString();
        QTest::newRow("blank row, double-click") << std::string("5;1250") << true << true << QString();
        QTest::newRow("no semicolon") << std::string("71250") << false << false << QString();
        QTest::newRow("starts with a semicolon") << std::string(";1250") << false << false << QString();
        QTest::newRow("a section that is no number") << std::string("x;1250") << false << false << QString();
        QTest::newRow("one character") << std::string("7") << false << false << QString();
        QTest::newRow("offset unknown") << std::string() << false << false << QString();
    }
    void goTo()
    {
        QFETCH(std::string, location);
        QFETCH(bool, onBlankRow);
        QFETCH(bool, doubleClick);
        QFETCH(QString, place);
        Fixture fixture({BookmarkWith("note", location)});
        int yieldsBeforeNavigating = -1;
        fixture.reader.onShow = [&] { yieldsBeforeNavigating = fixture.platform.yielder.count; };
        const int row = onBlankRow ? 2 : 1;
        if (doubleClick) {
            QTest::mouseDClick(fixture.window->GridBookmarks()->viewport(), Qt::LeftButton, {}, fixture.rowCentre(row));
        } else {
            fixture.clickRow(row);
            QTest::mouseClick(fixture.window->cmdGo2Bookmark(), Qt::LeftButton);
        }

        if (place.isEmpty()) {
            QCOMPARE(fixture.platform.messages.shown.size(), std::size_t(1));
            QCOMPARE(fixture.platform.messages.shown[0].text, std::string(kChooseValidBookmarkMessage));
            QCOMPARE(fixture.platform.messages.shown[0].icon, MessageIcon::Critical);
            QVERIFY(fixture.reader.places.empty());
            QVERIFY(fixture.window && fixture.window->isVisible());
        } else {
            QVERIFY(fixture.platform.messages.shown.empty());
            QCOMPARE(fixture.reader.places.size(), std::size_t(1));
            const BookPlace& shown = fixture.reader.places[0];
            QCOMPARE(QString::fromStdString(LocationText(shown.section, shown.offset)), place);
            QCOMPARE(yieldsBeforeNavigating, 1);
            QTRY_VERIFY(!fixture.window); // closed and unloaded
        }
    }

    // A bookmark made on a passage opens at that passage, after the window was closed and the store read again;
    // a row edited since (another location) opens at its offset.
    void aBookmarkKeepsItsPassage()
    {
        Fixture fixture({BookmarkWith("old", "5;40")});
        fixture.show(6);
        fixture.reader.scrollTop = 1250;
        fixture.reader.passageAtTop = Passage{"c5p12", 40};
        fixture.window->txtComment()->setText(QStringLiteral("new"));
        QTest::mouseClick(fixture.window->cmdBookmarkAdd(), Qt::LeftButton);
        QVERIFY(fixture.platform.messages.shown.empty());
        fixture.window->close();
        QTRY_VERIFY(!fixture.window);

        fixture.open();
        fixture.clickRow(2);
        QTest::mouseClick(fixture.window->cmdGo2Bookmark(), Qt::LeftButton);
        QCOMPARE(fixture.reader.places.size(), std::size_t(1));
        QCOMPARE(fixture.reader.places[0], (BookPlace{5, 1250, Passage{"c5p12", 40}}));
        QTRY_VERIFY(!fixture.window);

        // The store edited by hand: the row's location is not the one the passage was kept with.
        std::string store = ReadBytes(fixture.store());
        store.replace(store.find("5;1250"), 6, "5;1300");
        WriteBytes(fixture.store(), store);
        fixture.open();
        fixture.clickRow(2);
        QTest::mouseClick(fixture.window->cmdGo2Bookmark(), Qt::LeftButton);
        QCOMPARE(fixture.reader.places.back(), (BookPlace{5, 1300, std::nullopt}));
    }

    // Enter in the list opens the chosen bookmark, as Go to does; it adds nothing.
    void enterInTheListOpensTheChosenBookmark()
    {
        const std::vector<Bookmark> stored = {BookmarkWith("a", "1;10"), BookmarkWith("b", "2;20")};
        Fixture fixture(stored);
        fixture.show(6);
        fixture.clickRow(2);
        QVERIFY(fixture.window->GridBookmarks()->hasFocus());
        QTest::keyClick(fixture.window->GridBookmarks(), Qt::Key_Return);
        QCOMPARE(fixture.reader.places, (std::vector<BookPlace>{BookPlace{2, 20, std::nullopt}}));
        QVERIFY(fixture.platform.messages.shown.empty());
        QTRY_VERIFY(!fixture.window);
        QCOMPARE(ReadBytes(fixture.store()), FormatStore(ListOf(stored)));
    }

    // A store that cannot be read whole is told once per damaged file, as the window first opens on it: how
    // many bookmarks were read and where the file as it was is kept. Opened again, the window tells nothing
    // more. Every readable row shows, also those after a header count too small.
    void damagedStoreIsToldOnceWithTheKeptCopy()
    {
        FakePlatform platform{FakePlatform::Data::Empty};
        const std::string store = platform.dataFolder() + "bookmarks.grd";
        const std::string damaged = "2,4\r\n1\r\n\"1/12/2026 10:30\",\"Introduction\",\"a\",\"1;10\",\"\"\r\n"
                                    "2\r\n\"1/12/2026 10:31\",\"Prophet Zuvezo\",\"b\",\"2;20\",\"\"\r\n"
                                    "3\r\n\"1/12/2026 10:32\",\"Chapters\",\"c\",\"4;30\",\"\"\r\n"
                                    "4\r\n\"\",\"\",\"\",\"\",\"\"\r\n";
        WriteBytes(store, damaged);
        FakeReaderLink reader;
        QWidget owner;
        owner.show();
        for (int opening = 1; opening <= 2; ++opening) {
            QPointer<frmBookMarks> window = new frmBookMarks(reader, &owner);
            window->show();
            window->activateWindow();
            if (opening == 1) {
                QTRY_COMPARE(platform.messages.shown.size(), std::size_t(1));
            } else {
                QVERIFY(QTest::qWaitForWindowActive(window));
                QCoreApplication::processEvents(); // where a message would be told
                QCOMPARE(platform.messages.shown.size(), std::size_t(1));
            }
            QCOMPARE(BookmarkRows(window->Bookmarks()),
                     (Rows{"1|1/12/2026 10:30|Introduction|a|1;10", "2|1/12/2026 10:31|Prophet Zuvezo|b|2;20",
                           "3|1/12/2026 10:32|Chapters|c|4;30"}));
            const ShownMessage& told = platform.messages.shown.back();
            QCOMPARE(told.text, "The bookmark file " + store +
                                    " was damaged: 3 bookmarks were read and are shown."
                                    "\r\nThe file as it was is kept as " +
                                    store + ".damaged.");
            QCOMPARE(told.icon, MessageIcon::Critical);
            window->close();
            QTRY_VERIFY(!window);
        }
        // Kept once, with its very bytes; the store itself is untouched until the next change.
        QCOMPARE(ReadBytes(store + ".damaged"), damaged);
        QVERIFY(!QFile::exists(QString::fromStdString(store + ".damaged-2")));
        QCOMPARE(ReadBytes(store), damaged);

        // The next change writes every bookmark read, and the store is sound again: nothing more is told.
        QPointer<frmBookMarks> window = new frmBookMarks(reader, &owner);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        reader.ShowSection(1, std::string("Introduction"));
        QTest::mouseClick(window->cmdBookmarkAdd(), Qt::LeftButton);
        QCOMPARE(BookmarkRows(window->Bookmarks()).size(), std::size_t(4));
        window->close();
        QTRY_VERIFY(!window);
        window = new frmBookMarks(reader, &owner);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCoreApplication::processEvents(); // where a message would be told
        QCOMPARE(platform.messages.shown.size(), std::size_t(1));
        QCOMPARE(BookmarkRows(window->Bookmarks()).size(), std::size_t(4));
    }

    void deleteRemovesTheChosenRowAndRenumbers()
    {
        const std::vector<Bookmark> stored = {BookmarkWith("a", "1;1"), BookmarkWith("b", "2;2"),
                                              BookmarkWith("c", "3;3")};
        Fixture fixture(stored);
        fixture.clickRow(2);
        QTest::mouseClick(fixture.window->cmdDelBookmark(), Qt::LeftButton);
        const Rows remaining = {Row(1, stored[0]), Row(2, stored[2])};
        QCOMPARE(fixture.rows(), remaining);
        QCOMPARE(ReadBytes(fixture.store()), FormatStore(ListOf({stored[0], stored[2]})));

        // The blank row is not a bookmark: nothing happens.
        fixture.clickRow(3);
        QTest::mouseClick(fixture.window->cmdDelBookmark(), Qt::LeftButton);
        QCOMPARE(fixture.rows(), remaining);
        QCOMPARE(ReadBytes(fixture.store()), FormatStore(ListOf({stored[0], stored[2]})));
        QVERIFY(fixture.platform.messages.shown.empty());
    }

    // Delete keeps the selection where the deleted row was (on the row that took its place), so a second
    // Delete removes the next row, never the first. Ctrl+Z, with the list or a button focused, brings back the
    // last deleted bookmark at its row and saves; in the comment box it stays the box's own undo.
    void deleteKeepsItsPlaceAndCtrlZUndoes()
    {
        std::vector<Bookmark> stored;
        for (const char* comment : {"a", "b", "c", "d"}) {
            stored.push_back(BookmarkWith(comment, "1;1"));
        }
        Fixture fixture(stored);
        frmBookMarks* window = fixture.window;
        fixture.clickRow(2);
        QTest::mouseClick(window->cmdDelBookmark(), Qt::LeftButton);
        QCOMPARE(window->GridBookmarks()->SelectionEnd(), 1);
        QTest::mouseClick(window->cmdDelBookmark(), Qt::LeftButton);
        QCOMPARE(fixture.rows(), (Rows{Row(1, stored[0]), Row(2, stored[3])}));
        QCOMPARE(ReadBytes(fixture.store()), FormatStore(ListOf({stored[0], stored[3]})));

        // The comment box keeps its own undo.
        window->txtComment()->setFocus();
        QTest::keyClicks(window->txtComment(), QStringLiteral("xy"));
        QTest::keyClick(window->txtComment(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture.rows().size(), std::size_t(2));

        window->cmdDelBookmark()->setFocus(); // a button has the focus
        QTest::keyClick(window->cmdDelBookmark(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture.rows(), (Rows{Row(1, stored[0]), Row(2, stored[2]), Row(3, stored[3])}));
        QCOMPARE(window->GridBookmarks()->SelectionEnd(), 1);
        window->GridBookmarks()->setFocus();
        QTest::keyClick(window->GridBookmarks(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture.rows(), (Rows{Row(1, stored[0]), Row(2, stored[1]), Row(3, stored[2]), Row(4, stored[3])}));
        QCOMPARE(ReadBytes(fixture.store()), FormatStore(ListOf(stored)));
        QTest::keyClick(window->GridBookmarks(), Qt::Key_Z, Qt::ControlModifier); // nothing more to undo
        QCOMPARE(fixture.rows().size(), std::size_t(4));
        QVERIFY(fixture.platform.messages.shown.empty());
    }

    // Go to opens the row where a drag started, Delete removes the row where it ended.
    void dragOverRows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("down from 1 to 3") << 1 << 3;
        QTest::newRow("up from 3 to 1") << 3 << 1;
    }
    void dragOverRows()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        std::vector<Bookmark> stored;
        for (int k = 1; k <= 4; ++k) {
            stored.push_back(
                BookmarkWith("note " + std::to_string(k), std::to_string(k) + ";" + std::to_string(k * 10)));
        }
        Fixture fixture(stored);
        fixture.dragRows(from, to);
        QCOMPARE(fixture.window->GridBookmarks()->selectionModel()->selectedRows().size(), 3);
        QTest::mouseClick(fixture.window->cmdGo2Bookmark(), Qt::LeftButton);
        QCOMPARE(fixture.reader.places, (std::vector<BookPlace>{BookPlace{from, from * 10, std::nullopt}}));
        QTRY_VERIFY(!fixture.window);

        fixture.open();
        fixture.dragRows(from, to);
        QTest::mouseClick(fixture.window->cmdDelBookmark(), Qt::LeftButton);
        Rows expected;
        for (int k = 1; k <= 4; ++k) {
            if (k != to) {
                Bookmark kept = stored[static_cast<std::size_t>(k - 1)];
                expected.push_back(Row(static_cast<int>(expected.size()) + 1, kept));
            }
        }
        QCOMPARE(fixture.rows(), expected);
    }
};

QTEST_MAIN(TestFrmBookMarks)
#include "test_frm_book_marks.moc"
