#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "bench/book_generator.h"
#include "bookmarks/ui/frm_book_marks.h"
#include "reader/ui/frm_main.h"
#include "search/ui/frm_search.h"
#include "tests/support/fake_document_view.h"
#include "tests/support/fake_platform.h"

// Exit ends the program at once, with every other window and a running search.
class TestExit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exitDuringASearchEndsEverything()
    {
        FakePlatform platform;
        platform.yielder.processEvents = true; // the scan lets events run, as it does in the program
        BookOptions big;
        big.targetBytes = std::size_t{48} << 20;
        WriteBytes(platform.dataFolder() + "VivodeRaruvazudu.htm", GenerateBook(big));

        frmMain reader(nullptr, [](QWidget* parent) { return new FakeDocumentView(parent); });
        reader.show();
        reader.findChild<QAction*>(QStringLiteral("mBookmark"))->trigger();
        reader.findChild<QAction*>(QStringLiteral("mSearch"))->trigger();
        QPointer<QWidget> bookmarks = reader.BookmarkWindow();
        QPointer<frmSearch> search = qobject_cast<frmSearch*>(reader.SearchWindow());
        QVERIFY(bookmarks && search);

        bool exitedDuringScan = false;
        QTimer::singleShot(0, search, [&] {
            search->txtSearch()->setText(QStringLiteral("lanternfish"));
            // Exit comes while the scan is running.
            QTimer::singleShot(15, &reader, [&] {
                exitedDuringScan = !search.isNull() && !search->txtSearch()->isEnabled();
                reader.findChild<QAction*>(QStringLiteral("mExit"))->trigger();
            });
            search->cmdSearch_Click();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(exitedDuringScan);
        QVERIFY(!reader.isVisible());
        QVERIFY(bookmarks.isNull() || !bookmarks->isVisible());
        QVERIFY(search.isNull() || !search->isVisible());
        // The scan was ended, not finished: no results page.
        QVERIFY(ReadBytes(platform.dataFolder() + "Search.htm").empty());
    }
};

QTEST_MAIN(TestExit)
#include "test_exit.moc"
