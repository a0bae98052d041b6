#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <optional>

#include "bench/book_generator.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/web_document_view.h"
#include "search/ui/frm_search.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"
#include "tests/support/pdf_text.h"

namespace {

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

} // namespace

// The shipped results template with hundreds of hits, most of them far below the visible part of the page:
// find in the page and the printed page still reach every one of them.
class TestResultsTemplateE2E : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyHitIsFoundAndPrinted()
    {
        FakePlatform platform;
        platform.yielder.processEvents = true;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();

        // A book in which one paragraph in two holds the keyword, searched by the search window.
        BookOptions options;
        options.targetBytes = 256 << 10;
        options.frequentEvery = 2;
        WriteBytes(reader.Config().URLPure(), GenerateBook(options));
        QPointer<frmSearch> search = new frmSearch(reader, &reader);
        search->show();
        QVERIFY(QTest::qWaitForWindowExposed(search));
        search->txtSearch()->setText(QString::fromLatin1(kFrequentWord));
        QSignalSpy loads(engine, &QWebEngineView::loadFinished);
        search->cmdSearch()->click();
        QTRY_VERIFY_WITH_TIMEOUT(search.isNull(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty() && engine->url().fileName() == QStringLiteral("Search.htm") &&
                                     loads.back().at(0).toBool(),
                                 30000);

        const std::string page = ReadBytes(reader.Config().URLSearch());
        const int hits = CountOf(page, "class=\"HiLite\"");
        QVERIFY2(hits > 200, qPrintable(QString::number(hits)));
        QCOMPARE(CountOf(page, "class=\"goLink\""), hits);
        // The last hit lies far below the window: the page is taller than many screens.
        QVERIFY(EvaluateInPage(engine, QStringLiteral("document.documentElement.scrollHeight")).toInt() >
                20 * engine->height());

        // A screen reader names each link by its hit's section; the page's bytes stay as written.
        QCOMPARE(
            EvaluateInPage(engine, QStringLiteral("document.querySelectorAll('.goLink a[aria-label]').length")).toInt(),
            hits);
        QCOMPARE(EvaluateInPage(engine, QStringLiteral("(function () { var a = document.querySelectorAll('.goLink a');"
                                                       " var t = document.querySelectorAll('.results > .Title, "
                                                       ".results > .title'); return a[a.length - 1]"
                                                       ".getAttribute('aria-label') === 'Go to ' + t[t.length - 1]"
                                                       ".textContent.replace(/\\s+/g, ' ').trim(); })()"))
                     .toBool(),
                 true);
        QVERIFY(EvaluateInPage(engine, QStringLiteral("document.querySelector('.goLink a').getAttribute('aria-label')"))
                    .toString()
                    .startsWith(QStringLiteral("Go to ")));
        QCOMPARE(CountOf(page, "aria-label=\""), 0);

        // Every hit, and the keyword in the summary line.
        std::optional<QWebEngineFindTextResult> found;
        engine->page()->findText(QString::fromLatin1(kFrequentWord), {},
                                 [&found](const QWebEngineFindTextResult& result) { found = result; });
        QTRY_VERIFY_WITH_TIMEOUT(found.has_value(), 15000);
        QCOMPARE(found->numberOfMatches(), hits + 1);
        engine->page()->findText({});

        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
        QSignalSpy printed(engine->page(), &QWebEnginePage::pdfPrintingFinished);
        engine->page()->printToPdf(pdf);
        QVERIFY(printed.wait(60000));
        QVERIFY(printed.front().at(1).toBool());
        const QString text = PdfText(pdf, 30000);
        // Hit lines keep the book's own letters, so the word is counted in any letter case.
        QCOMPARE(text.count(QString::fromLatin1(kFrequentWord), Qt::CaseInsensitive), hits + 1);
        // The links lead nowhere on paper: they are left out of print.
        QCOMPARE(text.count(QStringLiteral("Go \u00BB\u00BB")), 0);
    }
};

VIVODE_E2E_MAIN(TestResultsTemplateE2E)
#include "test_results_template_e2e.moc"
