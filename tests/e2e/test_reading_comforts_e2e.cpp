/*
 * Checks reading comforts in the reader with the real web engine. A search result link opens its
 * section at the hit's anchor and marks the searched word. The find bar counts matches and
 * recounts when the page changes. Back and Forward, from the menu or the mouse buttons, return to
 * earlier sections at their offsets. The zoom carries over to later pages but not to the printer's
 * hidden page. Each test builds its own FakePlatform and frmMain and waits for loads with
 * LoadAndWait, which returns the section that was shown.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>

#include "reader/ui/contents_tree.h"
#include "reader/ui/find_bar.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_printer.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"
#include "tests/support/search_probe.h"

namespace {

// An offset that cannot be read becomes -1, so QTRY_COMPARE against a real offset keeps retrying
// instead of comparing optionals.
int ScrollTopOf(WebDocumentView* view)
{
    return view->ScrollTop().value_or(-1);
}

// Fires the window's action found by its object name, the same way a menu entry or shortcut would.
void Trigger(frmMain& reader, const char* name)
{
    reader.findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

} // namespace

class TestReadingComfortsE2E : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A result link opens its section at the hit's line and marks the searched word there, found by the
    // search's own rules (letter case, curly quotes).
    void resultLinkMarksTheHitAtItsLine_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("marked"); // in lower case
        QTest::newRow("a word") << QStringLiteral("counsel") << QStringLiteral("counsel");
        // The keyword uses a straight apostrophe, but the expected mark holds U+2019, the curly
        // one in the text. The expected text is lower case because the check lowercases the mark's
        // text.
        QTest::newRow("a straight quote finds the curly one")
            << QStringLiteral("Merchant's") << QStringLiteral("merchant\u2019s");
    }
    void resultLinkMarksTheHitAtItsLine()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, marked);
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();

        QVERIFY(SearchAsAUser(reader, engine, keyword, 15000));
        QTRY_VERIFY_WITH_TIMEOUT(
            EvaluateInPage(engine, QStringLiteral("document.querySelectorAll('.goLink a').length")).toInt() > 0, 15000);
        // The last hit that leads to an anchor in its section.
        const int links =
            EvaluateInPage(engine, QStringLiteral("document.querySelectorAll('.goLink a[href*=\"#\"]').length"))
                .toInt();
        QVERIFY(links >= 1);
        const QString last = QStringLiteral("(document.querySelectorAll('.goLink a[href*=\"#\"]')[%1])").arg(links - 1);
        const QString href = EvaluateInPage(engine, last + QStringLiteral(".getAttribute('href')")).toString();
        const int section = LoadAndWait(engine, [&] {
            // The chosen link gets the class lastHit so that ClickInPage can reach it with a plain
            // selector.
            EvaluateInPage(engine, last + QStringLiteral(".className='lastHit'; 1"));
            QVERIFY(ClickInPage(engine, QStringLiteral("a.lastHit")));
        });
        QVERIFY2(section >= 0, qPrintable(href));
        // A fragment in the final URL shows the page landed on the hit's anchor and not just the
        // top of the section.
        QVERIFY2(engine->url().hasFragment(), qPrintable(href + QLatin1Char(' ') + engine->url().toString()));

        // The script returns an empty string while no vivodeHit element exists, so the comparison
        // keeps retrying for up to 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(
            EvaluateInPage(engine, QStringLiteral("(function(){var m=document.getElementById('vivodeHit');"
                                                  "return m?m.textContent.toLowerCase():'';})()"))
                .toString(),
            marked, 5000);
        // The view stays at the hit's line, and the mark is in sight.
        const QString anchorTop = QStringLiteral("Math.round(document.getElementsByName(%1)[0]"
                                                 ".getBoundingClientRect().top)")
                                      .arg(QStringLiteral("'") + engine->url().fragment() + QStringLiteral("'"));
        QTRY_VERIFY(std::abs(EvaluateInPage(engine, anchorTop).toInt()) <= 2);
        QVERIFY(EvaluateInPage(engine,
                               QStringLiteral("(function(){var r=document.getElementById('vivodeHit')"
                                              ".getBoundingClientRect();return r.top>=0&&r.bottom<=innerHeight;})()"))
                    .toBool());

        // Another section shows unmarked.
        reader.tvContents()->expandAll();
        // ShowPlace with only a section, and no anchor or offset, opens section 2 fresh. The mark
        // must not follow it there.
        QCOMPARE(LoadAndWait(engine, [&] { reader.ShowPlace(BookPlace{2, std::nullopt, std::nullopt}); }), 2);
        QCOMPARE(EvaluateInPage(engine, QStringLiteral("document.getElementById('vivodeHit') === null")).toBool(),
                 true);
    }

    void findBarCountsMatches()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QSignalSpy loaded(view->engine(), &QWebEngineView::loadFinished);
        // The book page is replaced with known text: "cat" occurs twice and "Cat" once, so a count
        // of 3 shows the search ignores letter case.
        view->engine()->setHtml(QStringLiteral("<p>cat dog cat</p><p>Cat bird</p>"));
        QVERIFY(loaded.wait(15000));

        reader.activateWindow();
        // The window must be active for the Ctrl+F key click to reach the shortcut that opens the
        // bar.
        QVERIFY(QTest::qWaitForWindowActive(&reader));
        QTest::keyClick(&reader, Qt::Key_F, Qt::ControlModifier);
        FindBar* bar = view->findBar();
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(bar->txtFind()->hasFocus());
        QTest::keyClicks(bar->txtFind(), QStringLiteral("cat"));
        QTRY_COMPARE(bar->lblReport()->text(), QStringLiteral("1 of 3"));
        // Return moves to the next match and Shift+Return to the previous one, as the reports "2
        // of 3" and then "1 of 3" show.
        QTest::keyClick(bar->txtFind(), Qt::Key_Return);
        QTRY_COMPARE(bar->lblReport()->text(), QStringLiteral("2 of 3"));
        QTest::keyClick(bar->txtFind(), Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE(bar->lblReport()->text(), QStringLiteral("1 of 3"));
        QTest::keyClicks(bar->txtFind(), QStringLiteral("z"));
        QTRY_COMPARE(bar->lblReport()->text(), QStringLiteral("No matches"));
        // Deleting the "z" brings back "cat", and the count starts again at the first match.
        QTest::keyClick(bar->txtFind(), Qt::Key_Backspace);
        QTRY_COMPARE(bar->lblReport()->text(), QStringLiteral("1 of 3"));

        // Another page shown while the bar is open: the count is of its matches.
        view->engine()->setHtml(QStringLiteral("<p>one cat here</p>"));
        // The long timeout covers the new page loading before the bar recounts.
        QTRY_COMPARE_WITH_TIMEOUT(bar->lblReport()->text(), QStringLiteral("1 of 1"), 15000);

        QTest::keyClick(bar->txtFind(), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        // Escape hides the bar and also clears its report.
        QVERIFY(bar->lblReport()->text().isEmpty());
    }

    // Back and Forward go through the sections shown, each at the offset it had.
    void backAndForwardKeepOffsets()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        // Each section gets its own offset (200, 400, 600), so a restored offset shows which
        // history entry came back.
        for (const auto& [section, offset] : {std::pair{1, 200}, std::pair{3, 400}, std::pair{5, 600}}) {
            QCOMPARE(LoadAndWait(engine,
                                 [&] {
                                     reader.ShowPlace(BookPlace{section, std::nullopt, std::nullopt});
                                 }),
                     section);
            EvaluateInPage(engine, QStringLiteral("window.scrollTo(0, %1); 1").arg(offset));
            QTRY_COMPARE(ScrollTopOf(view), offset);
        }
        QCOMPARE(LoadAndWait(engine, [&] { Trigger(reader, "mBack"); }), 3);
        QTRY_COMPARE(ScrollTopOf(view), 400);
        QCOMPARE(LoadAndWait(engine, [&] { Trigger(reader, "mBack"); }), 1);
        QTRY_COMPARE(ScrollTopOf(view), 200);
        QCOMPARE(LoadAndWait(engine, [&] { Trigger(reader, "mForward"); }), 3);
        QTRY_COMPARE(ScrollTopOf(view), 400);
        // The window's Shown() follows history navigation too, not only ShowPlace.
        QCOMPARE(reader.Shown().section, std::optional<int>(3));

        // The mouse's own back and forward buttons, in the page.
        QCOMPARE(LoadAndWait(engine, [&] { QTest::mouseClick(engine->focusProxy(), Qt::ForwardButton); }), 5);
        QTRY_COMPARE(ScrollTopOf(view), 600);
        QCOMPARE(LoadAndWait(engine, [&] { QTest::mouseClick(engine->focusProxy(), Qt::BackButton); }), 3);
        QTRY_COMPARE(ScrollTopOf(view), 400);
    }

    // The zoom holds for the next pages shown, and not for the hidden page that prints.
    void zoomHoldsForPagesButNotForPrinting()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        Trigger(reader, "mZoomIn");
        Trigger(reader, "mZoomIn");
        QCOMPARE(LoadAndWait(engine, [&] { reader.ShowPlace(BookPlace{4, std::nullopt, std::nullopt}); }), 4);
        // Two zoom-in steps give 1.25, and that factor still applies after another section is
        // shown.
        QCOMPARE(engine->zoomFactor(), 1.25);
        // The page sees the zoom as its devicePixelRatio.
        QTRY_COMPARE(EvaluateInPage(engine, QStringLiteral("window.devicePixelRatio")).toDouble(), 1.25);

        QWebEnginePage* hidden = view->printer()->hiddenPage();
        QSignalSpy hiddenLoaded(hidden, &QWebEnginePage::loadFinished);
        // The part from '?' on is cut off, so fromLocalFile gets a plain file path rather than a
        // name containing the query.
        hidden->load(QUrl::fromLocalFile(
            QString::fromStdString(reader.Config().URLParam() + "4").section(QLatin1Char('?'), 0, 0)));
        QVERIFY(hiddenLoaded.wait(15000));
        QCOMPARE(hidden->zoomFactor(), 1.0);
        double ratio = 0;
        bool arrived = false;
        // runJavaScript answers later through the callback, so the arrived flag is polled before
        // the ratio is checked.
        hidden->runJavaScript(QStringLiteral("window.devicePixelRatio"), [&](const QVariant& value) {
            ratio = value.toDouble();
            arrived = true;
        });
        QTRY_VERIFY(arrived);
        QCOMPARE(ratio, 1.0);

        // Ctrl+wheel in the page takes the same steps.
        QWidget* surface = engine->focusProxy();
        const QPoint at(surface->width() / 2, surface->height() / 2);
        // A vertical angle delta of 120 is one wheel notch. With Ctrl held it zooms in one step,
        // from 1.25 to 1.5.
        QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &wheel);
        QCOMPARE(engine->zoomFactor(), 1.5);
    }
};

VIVODE_E2E_MAIN(TestReadingComfortsE2E)
#include "test_reading_comforts_e2e.moc"
