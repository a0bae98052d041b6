/*
 * Drives the reader window with the real web engine and the shipped book. The first test checks
 * that the window opens on the book page, that focusing the contents tree loads nothing, and that
 * clicking a tree node loads that node's section, with the status bar and the section heading both
 * matching the node's text. The second test checks that a bookmark in the address scrolls the page
 * and that ScrollTop reads the page's live offset. Each test builds its own FakePlatform and
 * frmMain.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "core/ui/qt_platform.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"

// The reader window with the real web engine and the shipped book page.
class TestReaderE2E : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsAtSectionZeroAndFollowsNodeClicks()
    {
        FakePlatform platform;
        // The clock starts before frmMain is built, so the logged time covers building the window
        // and showing its first page.
        QElapsedTimer startup;
        startup.start();
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        qInfo("reader window to section 0 shown: %lld ms", static_cast<long long>(startup.elapsed()));
        QVERIFY(QString::fromStdString(view->LocationURL()).contains(QStringLiteral("VivodeRaruvazudu.htm")));

        // Focus arriving in the tree chooses nothing: the page stays where it is.
        ContentsTree* tree = reader.tvContents();
        const QUrl before = view->engine()->url();
        tree->setFocus();
        QTest::qWait(200);
        QCOMPARE(view->engine()->url(), before);

        tree->expandAll();
        // Tree node 6 shows section 5, as the asserts below show: node indexes run one ahead of
        // section numbers.
        QTreeWidgetItem* chapter = tree->NodeOfIndex(6);
        QVERIFY(chapter);
        const QRect rect = tree->visualItemRect(chapter);
        // The spy must exist before the click, or a pageShown emitted during the click would be
        // missed.
        QSignalSpy loaded(view, &DocumentViewHost::pageShown);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        // The query only says which section was asked for. WaitForShownSection then checks which
        // section the page actually shows.
        QCOMPARE(view->engine()->url().query(), QStringLiteral("section=5"));
        QCOMPARE(WaitForShownSection(view->engine()), 5);
        QCOMPARE(reader.StatusBar1()->PanelText(3), chapter->text(0));
        const QString heading =
            EvaluateInPage(view->engine(),
                           QStringLiteral("(function(){var s=document.querySelectorAll('[id=sections]')[5];"
                                          "return s.querySelector('h1,h2,h3').textContent;})()"))
                .toString();
        QCOMPARE(heading, chapter->text(0));
    }

    void bookmarkAddressScrollsAndScrollTopReadsIt()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QCOMPARE(view->ScrollTop(), std::optional<int>(0));

        QSignalSpy loaded(view, &DocumentViewHost::pageShown);
        // URLParam ends just before the section number, so appending "7&bookmark=500" gives the
        // query checked below.
        view->Navigate(reader.Config().URLParam() + "7&bookmark=500");
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        QCOMPARE(view->engine()->url().query(), QStringLiteral("section=7&bookmark=500"));
        QCOMPARE(WaitForShownSection(view->engine()), 7);
        // The bookmark value is a pixel offset: 500 in the address becomes a scroll top of 500.
        QCOMPARE(view->ScrollTop(), std::optional<int>(500));

        // The offset is read from the page at the moment of the call.
        EvaluateInPage(view->engine(), QStringLiteral("window.scrollTo(0, 1234); 1"));
        QCOMPARE(view->ScrollTop(), std::optional<int>(1234));
    }
};

VIVODE_E2E_MAIN(TestReaderE2E)
#include "test_reader_e2e.moc"
