#include <QAction>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "bookmarks/ui/bookmark_table.h"
#include "bookmarks/ui/frm_book_marks.h"
#include "core/ui/reader_settings.h"
#include "reader/ui/frm_main.h"
#include "tests/support/fake_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/reader_fixture.h"

namespace {

// Shows the reader and makes it the active window, as the user has it when typing its keys.
void ShowActive(const Reader& reader)
{
    reader.window->show();
    reader.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(reader.window.get()));
}

} // namespace

class TestFrmMainView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zoomKeysStepAndLastToTheNextStart()
    {
        FakePlatform platform;
        {
            Reader reader;
            QCOMPARE(reader.view->zoom, 1.0);
            ShowActive(reader);
            QTest::keyClick(reader.window.get(), Qt::Key_Equal, Qt::ControlModifier);
            QCOMPARE(reader.view->zoom, 1.1);
            QTest::keyClick(reader.window.get(), Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(reader.view->zoom, 1.25);
            Q_EMIT reader.view->zoomStepAsked(1); // Ctrl+wheel in the page
            QCOMPARE(reader.view->zoom, 1.5);
            QTest::keyClick(reader.window.get(), Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(reader.view->zoom, 1.25);
            for (int i = 0; i < 20; ++i) {
                reader.action("mZoomOut")->trigger();
            }
            QCOMPARE(reader.view->zoom, 0.5); // the smallest step stays
            QTest::keyClick(reader.window.get(), Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(reader.view->zoom, 1.0);
            reader.action("mZoomIn")->trigger();
            reader.action("mZoomIn")->trigger();
            reader.action("mZoomIn")->trigger();
            QCOMPARE(reader.view->zoom, 1.5);
        }
        Reader restarted;
        QCOMPARE(restarted.view->zoom, 1.5);
    }

    void findBackAndForwardKeysReachTheView()
    {
        FakePlatform platform;
        Reader reader;
        ShowActive(reader);
        reader.window->tvContents_NodeClick(reader.node(2));
        QTest::keyClick(reader.window.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(reader.window.get(), Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(reader.window.get(), Qt::Key_Left, Qt::AltModifier); // at the first page already
        QCOMPARE(reader.view->current, 0);
        QTest::keyClick(reader.window.get(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(reader.view->findBarOpened, 1);
        QCOMPARE(reader.view->current, 1);

        // Typed in the bookmark window, they stay there.
        QTest::keyClick(reader.window.get(), Qt::Key_B, Qt::ControlModifier);
        QPointer<QWidget> bookmarks = reader.window->BookmarkWindow();
        QVERIFY(bookmarks);
        QVERIFY(QTest::qWaitForWindowActive(bookmarks));
        QTest::keyClick(bookmarks->focusWidget(), Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(bookmarks->focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(reader.view->current, 1);
        QCOMPARE(reader.view->findBarOpened, 1);
        bookmarks->close();
    }

    // The program starts on section 0 as always; Continue Reading opens the passage read last, also after the
    // program was killed (it is kept within a second of the last scroll), and the window comes back at its
    // last size.
    void continueReadingOpensThePlaceLastRead_data()
    {
        QTest::addColumn<bool>("resultsLast");
        QTest::addColumn<bool>("closed"); // false: the program was killed, its window never closed
        QTest::newRow("book shown at the end") << false << true;
        QTest::newRow("results shown at the end: the section read before") << true << true;
        QTest::newRow("killed") << false << false;
    }
    void continueReadingOpensThePlaceLastRead()
    {
        QFETCH(bool, resultsLast);
        QFETCH(bool, closed);
        FakePlatform platform;
        const std::string book = platform.dataFolder() + "VivodeRaruvazudu.htm?section=";
        const BookPlace read{7, 345, Passage{"c7p9", 20}};
        {
            Reader reader;
            reader.window->show();
            reader.window->resize(700, 500); // within the offscreen screen (800x600), frame and all
            reader.view->FollowLink(book + "3");
            reader.view->FollowLink(book + "7#c7p3");
            reader.view->ScrollTo(200, Passage{"c7p5", 0});
            reader.view->ScrollTo(345, read.passage);
            QTRY_COMPARE_WITH_TIMEOUT(ReaderSettings().ReadingPlace(), std::optional<BookPlace>(read), 1000);
            if (resultsLast) {
                reader.view->FollowLink(platform.dataFolder() + "Search.htm");
            }
            if (closed) {
                reader.window->close();
            }
        }
        {
            Reader startedAndClosed; // shows the start page only: the place read before stays
            startedAndClosed.window->close();
        }
        {
            Reader restarted;
            ShowActive(restarted);
            QCOMPARE(restarted.view->navigations, std::vector<std::string>({book + "0"}));
            if (closed) {
                QCOMPARE(restarted.window->size(), QSize(700, 500));
            }
            QTest::keyClick(restarted.window.get(), Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(restarted.view->navigations.back(), book + "7&bookmark=345");
            QCOMPARE(restarted.view->passages.back(), read.passage);
        } // killed right after: the section shown again keeps the passage kept with it
        Reader third;
        third.action("mContinueReading")->trigger();
        QCOMPARE(third.view->passages.back(), read.passage);
    }

    void damagedSettingsGiveTheDefaults()
    {
        FakePlatform platform;
        QSize designed;
        {
            Reader reader;
            reader.window->show();
            designed = reader.window->size();
            reader.action("mZoomIn")->trigger();
            reader.view->FollowLink(platform.dataFolder() + "VivodeRaruvazudu.htm?section=4");
            reader.window->resize(designed / 2);
            reader.window->close();
        }
        const QString file = QSettings().fileName();
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::ReadWrite));
        QByteArray bytes = settings.readAll();
        QVERIFY(bytes.contains("zoom"));
        bytes.replace("110", "11\xff\x01")
            .replace("4;", "x;")
            .replace("geometry=@ByteArray(", "geometry=@ByteArray(garbage");
        settings.resize(0);
        settings.write(bytes);
        settings.close();

        Reader restarted;
        restarted.window->show();
        QCOMPARE(restarted.view->zoom, 1.0);
        QCOMPARE(restarted.window->size(), designed);
        restarted.action("mContinueReading")->trigger();
        QCOMPARE(restarted.view->navigations.size(), std::size_t(1));

        // A file that is not settings at all reads as none.
        restarted.window->close();
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("\x00\x01[[[\n=\n", 8);
        settings.close();
        Reader again;
        QCOMPARE(again.view->zoom, 1.0);
    }

    // The bookmark window grows: its list takes the new room, and it opens next time at the size it had.
    void bookmarkWindowGrowsAndKeepsItsSize()
    {
        FakePlatform platform;
        Reader reader;
        ShowActive(reader);
        reader.action("mBookmark")->trigger();
        QPointer<frmBookMarks> bookmarks = qobject_cast<frmBookMarks*>(reader.window->BookmarkWindow());
        QVERIFY(bookmarks);
        const QSize designed = bookmarks->size();
        const QRect list = bookmarks->GridBookmarks()->geometry();
        const QRect deleteButton = bookmarks->cmdDelBookmark()->geometry();
        const int comments = bookmarks->GridBookmarks()->columnWidth(3);
        bookmarks->resize(designed + QSize(120, 200));
        QCOMPARE(bookmarks->GridBookmarks()->geometry(), list.adjusted(0, 0, 120, 200));
        // The comments take the new width: the last shown column ends at the list's right edge.
        BookmarkTable* grid = bookmarks->GridBookmarks();
        QVERIFY(grid->columnWidth(3) > comments + 100);
        QCOMPARE(grid->columnViewportPosition(3) + grid->columnWidth(3), grid->viewport()->width());
        QCOMPARE(bookmarks->cmdDelBookmark()->geometry(), deleteButton.translated(120, 0));
        QCOMPARE(bookmarks->cmdGo2Bookmark()->isVisible(), true);
        bookmarks->close();
        QTRY_VERIFY(bookmarks.isNull());

        reader.action("mBookmark")->trigger();
        bookmarks = qobject_cast<frmBookMarks*>(reader.window->BookmarkWindow());
        QVERIFY(bookmarks);
        QCOMPARE(bookmarks->size(), designed + QSize(120, 200));
        QCOMPARE(bookmarks->GridBookmarks()->height(), list.height() + 200);
        bookmarks->resize(10, 10); // never smaller than designed
        QCOMPARE(bookmarks->size(), designed);
        bookmarks->close();
    }
};

QTEST_MAIN(TestFrmMainView)
#include "test_frm_main_view.moc"
