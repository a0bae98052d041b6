#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/ui/qt_text.h"
#include "search/search_keyword.h"
#include "search/ui/frm_search.h"
#include "tests/bookmarks/file_size_limit.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_reader_link.h"
#include "tests/support/window_checks.h"

namespace {

// The reader as the search window reaches it, and a window that owns the search window.
struct Reader {
    std::unique_ptr<FakeReaderLink> link = std::make_unique<FakeReaderLink>();
    FakeReaderLink* view = link.get(); // nullptr once the reader is gone
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    Reader() { window->resize(800, 600); }
};

// Stands in for the event loop during a scan: runs an action at the first yield, and tells how deeply
// yields nested (a second scan started inside the first would nest them).
class ActingYielder final : public Yielder {
public:
    void Yield() override
    {
        ++count;
        ++depth;
        deepest = std::max(deepest, depth);
        if (count == 1 && action) {
            action();
        }
        QCoreApplication::processEvents();
        --depth;
    }
    std::function<void()> action;
    int count = 0;
    int depth = 0;
    int deepest = 0;
};

// The reader window with an open search window, on a data folder of its own.
struct Searching {
    FakePlatform platform;
    ActingYielder yielder;
    Reader reader;
    QPointer<frmSearch> search;
    std::string urlSearch = platform.dataFolder() + "Search.htm";
    std::string urlPure = platform.dataFolder() + "VivodeRaruvazudu.htm";
    std::string earlierPage = "<p>an earlier search</p>\r\n";

    Searching()
    {
        ThePlatform().yielder = &yielder;
        WriteBytes(urlSearch, earlierPage); // so that the window's load shows it
        search = new frmSearch(*reader.link, reader.window.get());
        search->show();
        if (!QTest::qWaitForWindowExposed(search)) {
            qFatal("the search window did not show");
        }
    }

    std::size_t navigations() const { return reader.view ? reader.view->results.size() : 0; }
};

} // namespace

class TestFrmSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensAsDesignedShowingPreviousResults()
    {
        FakePlatform platform;
        Reader reader;
        reader.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        const std::string urlSearch = platform.dataFolder() + "Search.htm";
        WriteBytes(urlSearch, "<p>last results</p>\r\n");
        QPointer<frmSearch> search = new frmSearch(*reader.link, reader.window.get());
        QCOMPARE(reader.view->results.size(), std::size_t{1});               // the load shows the last results at once
        QCOMPARE(reader.view->results.back(), std::optional<std::string>()); // an earlier search's page

        QCOMPARE(search->windowTitle(), QStringLiteral("Search"));
        QCOMPARE(search->parentWidget(), reader.window.get());
        QCOMPARE(search->windowType(), Qt::Dialog);
        QVERIFY(!(search->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(search->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(search->minimumSize(), QSize(386, 105));
        QCOMPARE(search->maximumSize(), QSize(386, 105));
        QCOMPARE(search->txtSearch()->parentWidget(), search->FrameSearch());
        QCOMPARE(search->cmdSearch()->parentWidget(), search->FrameSearch());
        QCOMPARE(search->chkPastResults()->parentWidget(), search.data());
        for (QWidget* control :
             {static_cast<QWidget*>(search->FrameSearch()), static_cast<QWidget*>(search->txtSearch()),
              static_cast<QWidget*>(search->cmdSearch()), static_cast<QWidget*>(search->chkPastResults())}) {
            VerifyFitsItsPlace(control);
        }
        // The box below the keyword, the check box clear of the Search button.
        QVERIFY(search->cmdSearch()->geometry().top() >= search->txtSearch()->geometry().bottom());
        QVERIFY(!search->chkPastResults()->geometry().intersects(
            search->cmdSearch()->geometry().translated(search->FrameSearch()->pos())));
        QCOMPARE(search->cmdSearch()->text(), QStringLiteral("&Search"));
        QVERIFY(search->cmdSearch()->isDefault());
        QCOMPARE(search->chkPastResults()->text(), QStringLiteral("Show previous result(s)"));
        QVERIFY(search->chkPastResults()->isChecked());
        QVERIFY(search->txtSearch()->text().isEmpty());
        QCOMPARE(search->txtSearch()->nextInFocusChain(), search->cmdSearch());
        QCOMPARE(search->cmdSearch()->nextInFocusChain(), search->chkPastResults());

        search->show();
        QVERIFY(QTest::qWaitForWindowExposed(search));
        QCOMPARE(search->focusWidget(), search->txtSearch());
        const QPoint offCentre = search->frameGeometry().center() - reader.window->frameGeometry().center();
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));

        QTest::keyClicks(search->txtSearch(), QString(101, QLatin1Char('k')));
        QCOMPARE(search->txtSearch()->text().size(), 100);

        // Clearing the box changes nothing in the view; checking it again shows the last results.
        search->chkPastResults()->click();
        QCOMPARE(reader.view->results.size(), std::size_t{1});
        search->chkPastResults()->click();
        QCOMPARE(reader.view->results.size(), std::size_t{2});
        QCOMPARE(reader.view->results.back(), std::optional<std::string>());

        // Closing unloads it: the next one starts from the designer settings.
        search->close();
        QTRY_VERIFY(search.isNull());
    }

    void noResultsPageYetLeavesTheBook()
    {
        FakePlatform platform;
        Reader reader;
        QPointer<frmSearch> search = new frmSearch(*reader.link, reader.window.get());
        QVERIFY(search->chkPastResults()->isChecked());
        QVERIFY(reader.view->results.empty());
        search->chkPastResults()->click();
        search->chkPastResults()->click();
        QVERIFY(reader.view->results.empty());
        delete search;
    }

    void shortKeywordIsRefused_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << QStringLiteral("\u00e9");
        QTest::newRow("two blanks") << QStringLiteral("  ");
    }

    void shortKeywordIsRefused()
    {
        QFETCH(QString, keyword);
        Searching s;
        s.search->txtSearch()->setText(keyword);
        s.search->cmdSearch()->setFocus();
        s.search->cmdSearch()->click();
        QCOMPARE(s.platform.messages.shown.size(), std::size_t{1});
        const ShownMessage& shown = s.platform.messages.shown.front();
        QCOMPARE(shown.text, std::string("Please enter atleast 2 characters for search.!!"));
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.title, std::string("The Vivode Raruvazudu"));
        QVERIFY(s.search->isVisible());
        QCOMPARE(s.search->focusWidget(), s.search->txtSearch());
        QVERIFY(s.search->txtSearch()->isEnabled());
        QCOMPARE(s.navigations(), std::size_t{1});
        QVERIFY(ReadBytes(s.urlSearch) == s.earlierPage);
        QCOMPARE(s.yielder.count, 0);
    }

    void searchShowsResultsAndCloses_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("enterKey");
        QTest::addColumn<QByteArray>("page"); // when known whole
        QTest::newRow("Search pressed") << QStringLiteral("River") << false << QByteArray();
        QTest::newRow("Enter in the keyword box") << QStringLiteral("River") << true << QByteArray();
        QTest::newRow("nothing found") << QStringLiteral("zq\u0645") << false << QByteArray("[0][zq&#1605;]\r\n");
    }

    void searchShowsResultsAndCloses()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, enterKey);
        QFETCH(QByteArray, page);
        Searching s;
        bool lockedDuringScan = false;
        s.yielder.action = [&] {
            lockedDuringScan = !s.search->txtSearch()->isEnabled() && s.search->cursor().shape() == Qt::WaitCursor &&
                               s.search->cmdSearch()->isEnabled();
        };
        WriteBytes(s.platform.dataFolder() + "Search.tpl", "[<count/>][<keyword/>]");
        s.search->txtSearch()->setText(keyword);
        if (enterKey) {
            QTest::keyClick(s.search->txtSearch(), Qt::Key_Return);
        } else {
            s.search->cmdSearch()->click();
        }
        QTRY_VERIFY(s.search.isNull());
        QVERIFY(lockedDuringScan);
        QCOMPARE(s.navigations(), std::size_t{2});
        // The results are shown with the keyword as typed: a hit followed from them marks it.
        QCOMPARE(s.reader.view->results.back(), std::optional<std::string>(FromQt(keyword)));
        QVERIFY(s.platform.messages.shown.empty());
        // The keyword reaches the page as the logic writes what was typed.
        const std::string written = ReadBytes(s.urlSearch);
        const std::string keywordPart = "][" + MakeSearchKeyword(FromQt(keyword)).pageText + "]\r\n";
        QVERIFY2(written.size() > keywordPart.size() + 1 && written.starts_with("[") && written.ends_with(keywordPart),
                 written.c_str());
        if (!page.isEmpty()) {
            QCOMPARE(QByteArray::fromStdString(written), page);
        }
        // The reader is told the count the page holds.
        const std::string count = written.substr(1, written.find(']') - 1);
        QCOMPARE(s.reader.view->found, std::vector<std::string>{count + " line(s) found"});
    }

    // The results page replaces the earlier one whole, never writes through a link in its place, and keeps the
    // earlier page when the new one cannot be written or made.
    void resultsPageIsReplacedSafely_data()
    {
        QTest::addColumn<QString>("hazard");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("told"); // the start of the box's text, or of the reader's notice when written
        QTest::newRow("a link to a file of the user's") << QStringLiteral("link") << true << QString();
        QTest::newRow("a full disk") << QStringLiteral("full") << false
                                     << QStringLiteral("There was an error during this Search operation.\r\n"
                                                       "File too large: ");
        QTest::newRow("an empty template")
            << QStringLiteral("empty") << false
            << QStringLiteral("There was an error during this Search operation.\r\nThe results template is empty: ");
        QTest::newRow("a template without <result/>")
            << QStringLiteral("no place") << true
            << QStringLiteral("The results template has no place for the hits (no <result/> in it): ");
    }

    void resultsPageIsReplacedSafely()
    {
        QFETCH(QString, hazard);
        QFETCH(bool, written);
        QFETCH(QString, told);
        Searching s;
        const std::string templatePath = s.platform.dataFolder() + "Search.tpl";
        const std::string usersFile = s.platform.applicationPath() + "/private.txt";
        if (hazard == QStringLiteral("link")) {
            WriteBytes(usersFile, "the user's own text");
            QVERIFY(QFile::remove(QString::fromStdString(s.urlSearch)));
            QVERIFY(QFile::link(QString::fromStdString(usersFile), QString::fromStdString(s.urlSearch)));
        } else if (hazard == QStringLiteral("empty")) {
            WriteBytes(templatePath, "");
        } else if (hazard == QStringLiteral("no place")) {
            WriteBytes(templatePath, "<p><count/> for <keyword/></p>");
        }
        // A disk that takes no more than 200 bytes of any file (the earlier page is 26 bytes, the new one more).
        std::optional<FileSizeLimit> fullDisk;
        if (hazard == QStringLiteral("full")) {
            fullDisk.emplace(200);
            QVERIFY(fullDisk->active());
        }
        s.search->txtSearch()->setText(QStringLiteral("river"));
        s.search->cmdSearch()->click();
        fullDisk.reset();
        if (written) {
            QTRY_VERIFY(s.search.isNull());
            QVERIFY(s.platform.messages.shown.empty());
            QVERIFY(!QFileInfo(QString::fromStdString(s.urlSearch)).isSymLink());
            QVERIFY(ReadBytes(s.urlSearch) != s.earlierPage);
            if (told.isEmpty()) {
                QVERIFY(s.reader.view->notices.empty());
            } else {
                QCOMPARE(s.reader.view->notices.size(), std::size_t{1});
                QVERIFY(ToQt(s.reader.view->notices.front()).startsWith(told));
                // Written as designed: the template's text, with the count and the keyword, and no hits.
                const std::string page = ReadBytes(s.urlSearch);
                QVERIFY2(page.starts_with("<p>") && page.ends_with(" for river</p>\r\n"), page.c_str());
            }
        } else {
            QCOMPARE(s.platform.messages.shown.size(), std::size_t{1});
            QVERIFY2(ToQt(s.platform.messages.shown.front().text).startsWith(told),
                     s.platform.messages.shown.front().text.c_str());
            QVERIFY(s.search->isVisible());
            QVERIFY(s.search->txtSearch()->isEnabled());
            QCOMPARE(s.navigations(), std::size_t{1}); // only the earlier page, shown when the window opened
            QVERIFY(ReadBytes(s.urlSearch) == s.earlierPage);
        }
        if (hazard == QStringLiteral("link")) {
            QCOMPARE(ReadBytes(usersFile), std::string("the user's own text"));
        }
        // Nothing of the attempt is left beside the page.
        const QStringList left = QDir(QString::fromStdString(s.platform.dataFolder()))
                                     .entryList({QStringLiteral("*.saving-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    void failureKeepsTheWindowOpen_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("book page") << QStringLiteral("VivodeRaruvazudu.htm");
        QTest::newRow("results template") << QStringLiteral("Search.tpl");
    }

    void failureKeepsTheWindowOpen()
    {
        QFETCH(QString, missing);
        Searching s;
        const std::string path = s.platform.dataFolder() + FromQt(missing);
        const std::string file = ReadBytes(path);
        QVERIFY(QFile::remove(QString::fromStdString(path)));
        s.search->txtSearch()->setText(QStringLiteral("river"));
        s.search->cmdSearch()->click();
        QCOMPARE(s.platform.messages.shown.size(), std::size_t{1});
        QCOMPARE(s.platform.messages.shown.front().text,
                 "There was an error during this Search operation.\r\nFile not found: " + path);
        QCOMPARE(s.platform.messages.shown.front().icon, MessageIcon::Critical);
        QVERIFY(s.search->isVisible());
        QVERIFY(s.search->txtSearch()->isEnabled());
        QCOMPARE(s.search->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(s.navigations(), std::size_t{1});
        QVERIFY(ReadBytes(s.urlSearch) == s.earlierPage);

        // Pressing Search again searches anew with the text still in the box.
        WriteBytes(path, file);
        s.search->cmdSearch()->click();
        QTRY_VERIFY(s.search.isNull());
        QVERIFY(s.reader.view->results.back().has_value());
        QVERIFY(ReadBytes(s.urlSearch) != s.earlierPage);
    }

    void secondPressDuringScanStartsNoSecondScan()
    {
        Searching s;
        s.yielder.action = [&] { s.search->cmdSearch()->click(); };
        s.search->txtSearch()->setText(QStringLiteral("river"));
        s.search->cmdSearch()->click();
        QTRY_VERIFY(s.search.isNull());
        QCOMPARE(s.yielder.deepest, 1);
        QCOMPARE(s.navigations(), std::size_t{2});
        QVERIFY(s.platform.messages.shown.empty());
    }

    // The keyword box opens empty; Up and Down in it bring back the keywords searched before, the latest
    // first, and then what was typed.
    void upAndDownOfferTheLastKeywords()
    {
        Searching s;
        WriteBytes(s.platform.dataFolder() + "Search.tpl", "[<count/>][<keyword/>]");
        for (const QString& keyword : {QStringLiteral("river"), QStringLiteral("stone"), QStringLiteral("river")}) {
            if (s.search.isNull()) {
                s.search = new frmSearch(*s.reader.link, s.reader.window.get());
                s.search->show();
            }
            QVERIFY(s.search->txtSearch()->text().isEmpty());
            s.search->txtSearch()->setText(keyword);
            s.search->cmdSearch()->click();
            QTRY_VERIFY(s.search.isNull());
        }
        s.search = new frmSearch(*s.reader.link, s.reader.window.get());
        s.search->show();
        QLineEdit* box = s.search->txtSearch();
        QVERIFY(box->text().isEmpty());
        QTest::keyClicks(box, QStringLiteral("wa"));
        QStringList seen;
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(box, key);
            seen << box->text();
        }
        QCOMPARE(seen, QStringList({QStringLiteral("river"), QStringLiteral("stone"), QStringLiteral("stone"),
                                    QStringLiteral("river"), QStringLiteral("wa"), QStringLiteral("wa")}));
    }

    // However the scan is cut short, it ends at once: no page, no navigation, no message, no crash.
    void scanEndsCleanlyWhenInterrupted_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("search window closed") << QStringLiteral("close");
        QTest::newRow("Esc pressed") << QStringLiteral("escape");
        QTest::newRow("reader window destroyed") << QStringLiteral("destroy");
        QTest::newRow("program quits") << QStringLiteral("quit");
    }

    void scanEndsCleanlyWhenInterrupted()
    {
        QFETCH(QString, how);
        Searching s;
        s.search->txtSearch()->setText(QStringLiteral("river"));
        if (how == QStringLiteral("close")) {
            s.yielder.action = [&] { s.search->close(); };
        } else if (how == QStringLiteral("escape")) {
            s.yielder.action = [&] { QTest::keyClick(s.search, Qt::Key_Escape); };
        } else if (how == QStringLiteral("destroy")) {
            s.yielder.action = [&] {
                s.reader.view = nullptr;
                s.reader.window.reset();
            };
        } else {
            s.yielder.action = [] { QCoreApplication::quit(); };
        }
        if (how == QStringLiteral("quit")) {
            // quit() only acts on a running event loop: press Search from inside one. Should the quit be
            // refused, exit() ends the loop all the same, and the checks below tell.
            QTimer::singleShot(0, s.search, [&] { s.search->cmdSearch()->click(); });
            QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
            QCOMPARE(QCoreApplication::exec(), 0);
        } else {
            s.search->cmdSearch()->click();
        }
        QTRY_VERIFY(s.search.isNull());
        QCOMPARE(s.yielder.count, 1);
        QVERIFY(ReadBytes(s.urlSearch) == s.earlierPage);
        QVERIFY(s.platform.messages.shown.empty());
        if (s.reader.view != nullptr) {
            QCOMPARE(s.navigations(), std::size_t{1});
        }
    }
};

QTEST_MAIN(TestFrmSearch)
#include "test_frm_search.moc"
